#include "Engine/Base/Object.h"

#include <atomic>

#include "Engine/Base/AutoreleasePool.h"

namespace engine {
namespace {

std::atomic<std::uint32_t> lastObjectId{0};

}  // namespace

Object::Object() : objectId_(++lastObjectId) {}

Object::~Object() {
    if (alive_) *alive_ = false;
}

void Object::release() {
    if (referenceCount_ > 1) {
        --referenceCount_;
        return;
    }
    // The count stays at 1, so that a destructor may retain and release its own object.
    if (alive_) *alive_ = false;
    delete this;
}

void Object::autorelease() {
    AutoreleasePool::current().add(this);
}

std::shared_ptr<const bool> Object::lifeSign() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

}  // namespace engine
