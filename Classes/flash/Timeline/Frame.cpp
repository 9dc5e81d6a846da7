/*
 * Holds the elements that one layer of a timeline shows over a run of frames, with their sound and
 * script. Construction reads or copies the elements, puts them in the layer through addChild, and
 * then gives some shapes a special role. After that updateFrame takes the current frame, shows or
 * hides the elements, starts the sound and runs the script. Two signals go back to the owner:
 * restBlocked_, where a repeated update would still have work to do, and elementChanged, when the
 * elements or the range change.
 */
#include "flash/Timeline/Frame.h"

#include <algorithm>

#include "Engine/Audio/Audio.h"
#include "Engine/Base/Log.h"
#include "flash/Elements/BmpItem.h"
#include "flash/Elements/Shape.h"
#include "flash/FlashItem.h"
#include "flash/Format/Document.h"
#include "flash/Format/DocumentReader.h"
#include "flash/Physics/BodySymbol.h"
#include "flash/Physics/FixtureSymbol.h"
#include "flash/Physics/JointSymbol.h"
#include "flash/Script/JavaScript.h"
#include "flash/Symbols/ParallaxSymbol.h"
#include "flash/Symbols/ParticleSymbol.h"
#include "flash/Symbols/SortSymbol.h"
#include "flash/TextItem.h"
#include "flash/Timeline/Layer.h"

namespace flash {

using engine::Node;
using engine::Ref;

namespace {

// The numbers are those stored in a document, so they must not be reordered.
enum class ElementKind { Shape = 0, Text = 1, LibraryItem = 2, Unused = 3 };
enum class SymbolClass { Plain, Body, Joint, Parallax, Particle, Sort, AutoParallax, Fixture };

constexpr int kMotionTween = 1;
constexpr int kPlayOnce = 0;
constexpr int kPlayLooping = 1;

template <class T, class Base = Node, class... Args>
Ref<Base> build(Args&&... args) {
    return Ref<Base>::adopt(new T(std::forward<Args>(args)...));
}

// A symbol copies itself through a virtual call, which keeps its class; the others are built as
// the class tested for. Anything else gives null, and the copying constructor leaves it out.
Ref<Node> copyOf(Node* element) {
    if (auto* bitmap = dynamic_cast<BmpItem*>(element)) return build<BmpItem>(*bitmap);
    if (auto* symbol = dynamic_cast<SymbolItem*>(element)) return symbol->copy();
    if (auto* text = dynamic_cast<TextItem*>(element)) return build<TextItem>(*text);
    if (auto* shape = dynamic_cast<Shape*>(element)) return build<Shape>(*shape);
    return nullptr;
}

// Reads the class byte, after which each class but the plain one gets the reader to take its own
// settings.
Ref<SymbolItem> instanceOf(const SymbolItem& symbol, DocumentReader& reader) {
    const auto symbolClass = static_cast<SymbolClass>(reader.readChar());
    if (reader.failed()) return nullptr;
    switch (symbolClass) {
        case SymbolClass::Plain: return build<SymbolItem, SymbolItem>(symbol);
        case SymbolClass::Body: return build<BodySymbol, SymbolItem>(symbol, reader);
        case SymbolClass::Joint: return build<JointSymbol, SymbolItem>(symbol, reader);
        case SymbolClass::Parallax: return build<ParallaxSymbol, SymbolItem>(symbol, reader);
        case SymbolClass::Particle: return build<ParticleSymbol, SymbolItem>(symbol, reader);
        case SymbolClass::Sort: return build<SortSymbol, SymbolItem>(symbol, reader);
        case SymbolClass::AutoParallax: return build<AutoParallaxSymbol, SymbolItem>(symbol, reader);
        case SymbolClass::Fixture: return build<FixtureSymbol, SymbolItem>(symbol, reader);
    }
    reader.reject("a symbol has an unknown class");
    return nullptr;
}

template <class T>
T* firstNamedWith(const std::vector<Ref<Node>>& elements, const std::string& text) {
    for (Node* element : elements) {
        // Matches part of a name, in element order; an empty text matches the first T.
        auto* match = dynamic_cast<T*>(element);
        if (match && match->getName().find(text) != std::string::npos) return match;
    }
    return nullptr;
}

}  // namespace

struct Frame::Sound {
    std::string path;
    int sync = 0;
    int loop = kPlayOnce;
    int extraByte = 0;

    // Key frames copied from one another hold the same Sound, so the effect is unloaded here when
    // the last of them lets go.
    ~Sound() { engine::Audio::shared().unloadEffect(path); }
};

Frame::Frame(MySpriteBatchNode& owner, DocumentReader& reader, Layer& layer)
    : owner_(owner), layer_(layer), label_(reader.readOptionalText()) {
    if (reader.readBoolean()) script_ = std::make_shared<JavaScript>(reader);
    // Stops at the first failure, so that a bad count does not keep the loop going.
    for (int left = reader.readCount(1); left > 0 && !reader.failed(); --left)
        readElement(reader);
    tweenType_ = reader.readChar();
    start_ = reader.readFrames();
    frameCount_ = reader.readFrames();
    extraByte_ = reader.readChar();
    if (reader.readBoolean()) readSound(reader);
    // The tween data stands at the end of the record and goes to the first symbol.
    if (tweenType_ == kMotionTween && !symbols_.empty()) symbols_.front()->initAction(reader);

    // Needs the elements and start_, so it must come after the reading.
    applyShapeRoles();
    prepareSound();
    for (SymbolItem* symbol : symbols_) {
        if (auto* particles = dynamic_cast<ParticleSymbol*>(symbol))
            particles->setStartTime(Document::getFrameTime(start_ + 1));
    }
}

Frame::Frame(MySpriteBatchNode& owner, const Frame& other, Layer& layer)
    : owner_(owner),
      layer_(layer),
      label_(other.label_),
      start_(other.start_),
      frameCount_(other.frameCount_),
      tweenType_(other.tweenType_),
      extraByte_(other.extraByte_),
      sound_(other.sound_),
      script_(other.script_) {
    for (Node* element : other.elements_) {
        if (const Ref<Node> copy = copyOf(element)) addChild(copy);
    }
    // The hit shape must be the copy that belongs to this owner, not the one that the other key
    // frame marked.
    applyShapeRoles();
}

Frame::~Frame() {
    // Elements may be held from outside, and so outlive their key frame.
    for (Node* node : elements_) {
        if (auto* element = dynamic_cast<Element*>(node)) element->keyFrame_ = nullptr;
    }
}

void Frame::readElement(DocumentReader& reader) {
    const auto kind = static_cast<ElementKind>(reader.readChar());
    Ref<Node> element;
    if (kind == ElementKind::Shape) {
        element = build<Shape>(reader);
    } else if (kind == ElementKind::Text) {
        element = build<TextItem>(owner_, reader);
    } else if (kind == ElementKind::LibraryItem) {
        engine::Object* item = reader.readLibraryReference();
        // An item that is neither leaves element null, which the check below catches.
        if (auto* bitmap = dynamic_cast<BmpItem*>(item)) element = build<BmpItem>(*bitmap, reader);
        if (auto* symbol = dynamic_cast<SymbolItem*>(item)) element = createSymbol(*symbol, reader).get();
    } else if (kind == ElementKind::Unused) {
        engine::logInfo("有非使用的shapeobj元件");
    } else {
        reader.reject("an element has an unknown kind");
    }

    if (reader.failed() || !ENGINE_ASSERT(element.get(), "frame有元件沒初始")) return;
    element->setTag(Element::kFirstTag + static_cast<int>(kind));
    addChild(element);
}

Ref<SymbolItem> Frame::createSymbol(const SymbolItem& librarySymbol, DocumentReader& reader) {
    // The placement comes before the byte that says what to place.
    Node placement;
    Element::init(placement, reader);
    Ref<SymbolItem> instance = instanceOf(librarySymbol, reader);
    if (!instance) return nullptr;
    Element::init(*instance, placement);
    instance->init(reader);
    return instance;
}

void Frame::readSound(DocumentReader& reader) {
    const std::string name = reader.readResourceName();
    const int sync = reader.readChar();
    const int loop = reader.readChar();
    const int extraByte = reader.readChar();
    const FlashItem* document = owner_.getFlashItem();
    // Leaves after all the fields are read, so that the reader stands at the next part of the
    // record.
    if (name.empty() || !document) return;
    sound_.reset(new Sound{document->getResPath("sounds/" + name), sync, loop, extraByte});
}

void Frame::applyShapeRoles() {
    if (elements_.empty()) return;
    if (layer_.getName() == "path") {
        for (Node* element : elements_) {
            if (auto* shape = dynamic_cast<Shape*>(element)) shape->setShow(false);
        }
    }
    const bool isHitFrame = start_ == SymbolItem::kHitFrame && owner_.isButton();
    if (!isHitFrame && layer_.getName() != "touch") return;
    // The last element alone can become the hit area; if it is no shape, nothing is marked.
    if (auto* shape = dynamic_cast<Shape*>(elements_.back().get())) {
        shape->markAsHitArea();
        owner_.setHitShape(shape);
    }
}

void Frame::addChild(Node* node) {
    elementChanged();
    if (auto* element = dynamic_cast<Element*>(node)) element->keyFrame_ = this;
    if (auto* symbol = dynamic_cast<SymbolItem*>(node)) symbols_.push_back(symbol);
    elements_.emplace_back(node);
    layer_.place(node);
}

void Frame::forget(Node* node) {
    elementChanged();
    if (auto* element = dynamic_cast<Element*>(node)) element->keyFrame_ = nullptr;
    std::erase(symbols_, node);
    // Comes last, since dropping the reference may destroy the node.
    std::erase_if(elements_, [node](Node* element) { return element == node; });
}

void Frame::setRange(int start, int frameCount) {
    elementChanged();
    start_ = start;
    frameCount_ = frameCount;
}

float Frame::getUpdateTimePerent(int frame) const {
    // With start 10 and 20 frames, frame 15 gives 5 / 20 = 0.25. Frames up to the start give 0,
    // and a frame beyond 30 gives more than 1.
    if (frame <= start_ || frameCount_ <= 0) return 0;
    return static_cast<float>(frame - start_) / static_cast<float>(frameCount_);
}

float Frame::getDuration() const {
    return Document::getFrameTime(frameCount_);
}

bool Frame::updateFrame(int frame) {
    if (!isFrameRange(frame)) {
        // Forgetting both frames lets the next entry count as an arrival and sound again.
        lastSoundFrame_ = shownFrame_ = kNoFrame;
        setVisible(false);
        if (script_) script_->closeCommand();
        // Hiding again changes nothing, but for an element that did not hide, which would be asked again. A
        // particle symbol never hides its node, and hears of it when anything else shows it.
        for (Node* element : elements_) {
            if (element->Node::isVisible() && !dynamic_cast<ParticleSymbol*>(element))
                owner_.restBlocked_ = true;
        }
        return false;
    }

    const bool starts = frame == start_ && owner_.isRunning();
    // Keeps a repeated update on the start frame of a longer run from starting the sound again.
    if (sound_ && starts && frame != lastSoundFrame_) {
        lastSoundFrame_ = frame;
        playSound();
    }
    // For start 10 and 5 frames this is frame 14; clearing here lets a timeline that loops play
    // the sound in its next pass.
    if (frame == start_ + frameCount_ - 1) lastSoundFrame_ = kNoFrame;
    // A key frame one frame long starts its sound again in every show.
    if (sound_ && starts && frame != lastSoundFrame_) owner_.restBlocked_ = true;

    // Showing a particle symbol restarts it, which must happen once a pass and not in every update.
    const bool arrives = shownFrame_ == kNoFrame || (frame == start_ && shownFrame_ != start_);
    // Set after arrives is worked out from the old value. With start 10, going from 14 to 10
    // arrives again, but 10 twice or 14 to 12 does not.
    shownFrame_ = frame;
    for (Node* element : elements_) {
        // Node::isVisible reads the plain flag, so a text field hidden with setShow does not look
        // hidden here and is not shown again in each update.
        if (arrives || !element->Node::isVisible()) element->setVisible(true);
        if (!element->Node::isVisible()) owner_.restBlocked_ = true;
    }
    for (SymbolItem* symbol : symbols_) {
        symbol->updateInstanceAction(frame);
        if (symbol->hasTween()) owner_.restWithTween(symbol);
    }

    // Last, since a script may move the timeline elsewhere.
    if (script_ && starts) {
        runScript();
        // It runs again in every show of its frame, and may have shown another frame meanwhile.
        owner_.restBlocked_ = true;
    }
    return true;
}

// Makes the owner forget the frame it rests on, so that the next update reaches the elements
// again.
void Frame::elementChanged() {
    owner_.restingFrame_ = kNoFrame;
    owner_.wakeUpdate();
}

void Frame::runScript() {
    // A script that jumps to its own frame would otherwise never return.
    if (std::exchange(scriptIsRunning_, true)) return;
    // scriptIsRunning_ is still set here, so a jump back to this frame returns from the nested
    // call at once.
    script_->runCommand(*this);
    scriptIsRunning_ = false;
}

void Frame::setVisible(bool visible) {
    for (Node* element : elements_)
        element->setVisible(visible);
}

Shape* Frame::getShape() const {
    for (Node* element : elements_) {
        if (auto* shape = dynamic_cast<Shape*>(element)) return shape;
    }
    return nullptr;
}

SymbolItem* Frame::getSymbolItemByContainName(const std::string& text) const {
    return firstNamedWith<SymbolItem>(elements_, text);
}

TextItem* Frame::getTextItemByContainName(const std::string& text) const {
    return firstNamedWith<TextItem>(elements_, text);
}

engine::Size Frame::getBoxSize() const {
    return unitedSize(elements_);
}

void Frame::prepareSound() const {
    if (sound_) engine::Audio::shared().preloadEffect(sound_->path);
}

void Frame::playSound() {
    // Any loop value but these two leaves the sound silent.
    if (!sound_ || (sound_->loop != kPlayOnce && sound_->loop != kPlayLooping)) return;
    // Keeps at most one playing effect per key frame, since soundId_ holds a single id.
    stopSound();
    soundId_ = engine::Audio::shared().playEffect(sound_->path, sound_->loop == kPlayLooping);
}

void Frame::stopSound() {
    // Clearing the id makes a second stop do nothing.
    if (soundId_ != engine::kNoEffect)
        engine::Audio::shared().stopEffect(std::exchange(soundId_, engine::kNoEffect));
}

void Frame::closeSound() const {
    // sound_ stays, so prepareSound can load the effect again.
    if (sound_) engine::Audio::shared().unloadEffect(sound_->path);
}

}  // namespace flash
