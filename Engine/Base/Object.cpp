/*
 * Ends an object's life in order: whoever watches it learns first, and only then does its memory
 * go. Weak references and watches share one block, made at the first request.
 */
#include "Engine/Base/Object.h"

#include <atomic>

#include "Engine/Base/AutoreleasePool.h"

namespace engine {
namespace {

std::atomic<std::uint32_t> lastObjectId{0};

}  // namespace

Object::Object() : objectId_(++lastObjectId) {}

Object::~Object() {
    // Members and objects on the stack end here without `release`. After `release` this is the
    // second run, for watches that a derived destructor has started since.
    markEnded();
}

void Object::release() {
    if (referenceCount_ > 1) {
        --referenceCount_;
        return;
    }
    // The count stays at 1, so that a destructor may retain and release its own object.
    markEnded();
    delete this;
}

void Object::autorelease() {
    AutoreleasePool::current().add(this);
}

std::shared_ptr<const bool> Object::lifeSign() const {
    const Sign& made = signBlock();
    return {sign_, &made.alive};
}

Object::Sign& Object::signBlock() const {
    if (!sign_) sign_ = std::make_shared<Sign>();
    return *sign_;
}

void Object::markEnded() {
    if (!sign_) return;
    sign_->alive = false;
    while (Watch* watch = sign_->watches) {
        *watch->ended_ = true;
        watch->stop();
    }
}

void Object::Watch::start(const Object& object, bool* ended) {
    stop();
    Watch*& first = object.signBlock().watches;
    next_ = first;
    if (next_) next_->link_ = &next_;
    // The address of whichever pointer leads here, the list's head or the `next_` before it, so
    // `stop` unlinks without a search.
    link_ = &first;
    first = this;
    ended_ = ended;
}

void Object::Watch::stop() {
    if (!link_) return;
    *link_ = next_;
    if (next_) next_->link_ = link_;
    next_ = nullptr;
    link_ = nullptr;
}

}  // namespace engine
