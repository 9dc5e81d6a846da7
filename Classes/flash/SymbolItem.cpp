/*
 * Gives a placed symbol its name, custom data, document and motion tween. A library symbol is
 * built from the reader, instances are copied from it, and `init` reads what is particular to an
 * instance. `onEnter` and `onExit` attach and detach the document, and `updateInstanceAction`
 * turns the key frame's time into the tween's progress. The tween is replaced only through
 * `setTween`, which starts it on this symbol and forgets what was last shown.
 */
#include "flash/SymbolItem.h"

#include <algorithm>
#include <typeinfo>

#include "Engine/Base/Log.h"
#include "flash/FlashItem.h"
#include "flash/Format/DocumentReader.h"
#include "flash/MyTableView.h"
#include "flash/Timeline/Layer.h"
#include "flash/Tween/TweenTracks.h"

namespace flash {

using engine::Node;
using engine::Point;

namespace {

constexpr int kMultiplyBlendMode = 2;
constexpr int kScreenBlendMode = 5;
// An empty key takes the 2 bytes of `kSmallestString` and the type 1 more; a type without a case
// below has no value after it.
constexpr int kSmallestDataRecord = 3;
constexpr int kSmallestString = 2;

MySetdata readDataValue(DocumentReader& reader) {
    MySetdata value;
    value.type = static_cast<MySetdata::Type>(reader.readChar());
    switch (value.type) {
        case MySetdata::Type::Text: value.text = reader.readUTF(); break;
        case MySetdata::Type::Number: value.number = reader.readFloat(); break;
        case MySetdata::Type::Flag: value.flag = reader.readBoolean(); break;
        case MySetdata::Type::Texts:
            for (int left = reader.checkCount(reader.readShort(), kSmallestString); left > 0; --left)
                value.texts.push_back(reader.readUTF());
            break;
    }
    return value;
}

}  // namespace

SymbolItem::SymbolItem(FlashItem& document, Kind kind, DocumentReader& reader) : kind_(kind) {
    setFlashItem(&document);
    if (kind != Kind::Button) play();
    setContentSize(reader.readSize());
    std::string batchName = reader.readResourceName();
    reader.readInt();  // room for quads, which the renderer finds by itself
    // The texture is looked up before the call below, which moves the name away.
    engine::Texture* texture = document.batchTexture(batchName);
    setBatch(std::move(batchName), texture);
    readTimeline(reader);
}

// The copy gets a tween of its own, so its progress is independent, but no table view, and it
// starts out ready.
SymbolItem::SymbolItem(const SymbolItem& other)
    : MySpriteBatchNode(other),
      Element(),
      PlayListener(),
      TableViewDataSource(),
      kind_(other.kind_),
      customData_(other.customData_) {
    Element::init(*this, other);
    setFlashItem(other.document_ ? other.document_.get() : other.findFlashItem());
    if (other.tween_) setTween(other.tween_->copy());
    copyLayers(other);
}

SymbolItem::~SymbolItem() = default;

SymbolItem* SymbolItem::copy() const {
    return copyOf(*this);
}

void SymbolItem::init(DocumentReader& reader) {
    setName(reader.readOptionalText());
    const int blendMode = reader.readChar();
    if (blendMode == kMultiplyBlendMode) setBlendFunc(engine::kBlendMultiply);
    if (blendMode == kScreenBlendMode) setBlendFunc(engine::kBlendScreen);
    // The flag decides only on the shader; a colour transform follows in the record either way.
    const bool hasColorMode = reader.readBoolean();
    if (hasColorMode) initShader();
    setColorTransform(FColor::read(reader));
    initMydata(reader);
}

void SymbolItem::initMydata(DocumentReader& reader) {
    std::map<std::string, MySetdata> values;
    for (int left = reader.checkCount(reader.readShort(), kSmallestDataRecord); left > 0; --left) {
        // The key needs its own statement: in `values[reader.readUTF()] = readDataValue(reader)`
        // the right side would be evaluated first and read the value before the key. If a key
        // occurs twice, the later value stays.
        const std::string key = reader.readUTF();
        values[key] = readDataValue(reader);
    }
    if (!values.empty()) customData_ = std::make_shared<const decltype(values)>(std::move(values));
}

// The reference leads into data shared by the copies or to the static empty value, so keep it no
// longer than a symbol holds that data.
const MySetdata& SymbolItem::getMySet(const std::string& key) const {
    static const MySetdata kNone;
    return customData_ && customData_->contains(key) ? customData_->at(key) : kNone;
}

void SymbolItem::logMySetName() const {
    if (!customData_) return;
    for (const auto& [key, value] : *customData_)
        engine::logInfo("%s", key.c_str());
}

FlashItem* SymbolItem::getFlashItem() {
    return document_ ? document_.get() : findFlashItem();
}

void SymbolItem::setFlashItem(FlashItem* document) {
    document_ = document;
    setScheduler(document ? document->getScheduler() : nullptr);
}

FlashItem* SymbolItem::findFlashItem() const {
    return ancestorOf<FlashItem>(*this);
}

void SymbolItem::onEnter() {
    // The symbol may have been moved since, to another document or out of all of them.
    setFlashItem(findFlashItem());
    MySpriteBatchNode::onEnter();
}

void SymbolItem::onExit() {
    // A release animation that is cut off never reports its end.
    if (!std::exchange(ready_, true)) setFrame(kRestFrame);
    MySpriteBatchNode::onExit();
    // Cleared directly, since `setFlashItem(nullptr)` would take the scheduler away as well.
    document_ = nullptr;
}

void SymbolItem::update(float dt) {
    MySpriteBatchNode::update(dt);
    if (MyTableView* table = table_) table->update(dt);
}

// A null node ends the recursion with 1. A node scaled 0.5 in a parent scaled 2 gives 0.5 * 2 * 1
// = 1.
float SymbolItem::getWorldScaleX(const Node* node) {
    return node ? node->getScaleX() * getWorldScaleX(node->getParent()) : 1;
}

float SymbolItem::getWorldScaleY(const Node* node) {
    return node ? node->getScaleY() * getWorldScaleY(node->getParent()) : 1;
}

Shape* SymbolItem::getPath() {
    const FlashItem* document = getFlashItem();
    const Layer* layer = document ? document->getLayer("path") : nullptr;
    const Frame* keyFrame = layer ? layer->getFirstKeyFrame() : nullptr;
    return keyFrame ? keyFrame->getShape() : nullptr;
}

std::vector<Point> SymbolItem::getStorage(int columns, int rows) const {
    const auto [width, height] = getContentSize();
    std::vector<Point> points;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Columns are centred in their cells, while rows start at 0 and go negative: a 100 by
            // 60 symbol with 2 columns and 3 rows gives x of 25 and 75 and y of 0, -20 and -40.
            points.emplace_back(width * (static_cast<float>(column) + 0.5F) / static_cast<float>(columns),
                                -height * static_cast<float>(row) / static_cast<float>(rows));
        }
    }
    return points;
}

void SymbolItem::initAction(DocumentReader& reader) {
    setTween(readTween(reader, *this));
}

void SymbolItem::setTween(TweenAction* tween) {
    keyFrameOutdated();
    tween_ = tween;
    tweenShown_.reset();
    if (tween) tween->start(this);
}

void SymbolItem::updateInstanceAction(int frame) {
    const Frame* keyFrame = getKeyFrame();
    if (!tween_ || !keyFrame) return;
    // After `replaceAnimation` two symbols hold one tween, and whichever updates takes it over by
    // starting it again.
    const bool restarts = tween_->target() != this;  // it is shared with another symbol
    if (restarts) tween_->start(this);
    const float elapsed = keyFrame->getUpdateTimePerent(frame) * keyFrame->getDuration();
    // Elapsed 0.3 of a duration of 0.4 gives 0.75; anything from the duration on gives 1. With
    // both at 0 the comparison fails too, so nothing is divided by 0.
    const float progress = elapsed < tween_->duration() ? elapsed / tween_->duration() : 1;

    // A tween that has not been started since, set to the same progress, sets what it set before: if the
    // symbol still shows that, nothing would change. Kinds of symbol that act on their own placement (a
    // body moves its physics along) are always set.
    const bool isPlain = typeid(*this) == typeid(SymbolItem);
    if (!restarts && isPlain && tweenShown_ && tweenShown_->isShownBy(*this, progress)) return;
    tween_->setProgress(progress);
    // Recorded after the tween has acted, so that later comparisons are with the values it left on
    // the symbol.
    if (isPlain) tweenShown_ = TweenShown::of(*this, progress);
}

SymbolItem::TweenShown SymbolItem::TweenShown::of(const SymbolItem& symbol, float progress) {
    return {.progress = progress,
            .position = symbol.getPosition(),
            .scaleX = symbol.getScaleX(),
            .scaleY = symbol.getScaleY(),
            .skewX = symbol.getSkewX(),
            .skewY = symbol.getSkewY(),
            .rotation = symbol.getRotation(),
            .color = symbol.getColorTransform()};
}

// Anything else that has moved or recoloured the symbol meanwhile makes this false, and the tween
// is then applied again.
bool SymbolItem::TweenShown::isShownBy(const SymbolItem& symbol, float progress) const {
    using engine::sameBits;
    return sameBits(progress, this->progress) && sameBits(position, symbol.getPosition()) &&
           sameBits(scaleX, symbol.getScaleX()) && sameBits(scaleY, symbol.getScaleY()) &&
           sameBits(skewX, symbol.getSkewX()) && sameBits(skewY, symbol.getSkewY()) &&
           sameBits(rotation, symbol.getRotation()) && color == symbol.getColorTransform();
}

bool SymbolItem::isInFrameRange(int frame) const {
    return getKeyFrame() && getKeyFrame()->isFrameRange(frame);
}

void SymbolItem::setAction(const SymbolItem& other) {
    if (!other.tween_) return;
    // Compared before `setTween` replaces the old tween. A symbol without one counts as different
    // and takes over the timing too.
    const bool sameLength = tween_ && tween_->duration() == other.tween_->duration();
    setTween(other.tween_->copy());
    if (sameLength || !getKeyFrame() || !other.getKeyFrame()) return;
    getKeyFrame()->setRange(other.getKeyFrame()->getStart(), other.getKeyFrame()->getFrameCount());
    getKeyFrame()->getOwner().setTotalFrames(other.getKeyFrame()->getOwner().getTotalFrames());
}

// A null tween is accepted here and removes the present one, whereas `setAction` changes nothing
// in that case.
void SymbolItem::replaceAnimation(const SymbolItem& other) {
    setTween(other.tween_);
}

}  // namespace flash
