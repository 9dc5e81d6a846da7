/*
 * Builds a text field from a document record or from another field, and passes its text, colour
 * and opacity on to one label child. Both constructors set the placement first and then go through
 * buildLabel, which makes a TrueType or a bitmap font label according to the kind. The label may
 * be missing, after a rejected record or an unreadable font file, and the getters then fall back
 * to defaults.
 */
#include "flash/TextItem.h"

#include <algorithm>

#include "Engine/Base/Log.h"
#include "Engine/Nodes/NineSliceSprite.h"
#include "Engine/Widgets/EditBox.h"
#include "flash/Elements/Labels.h"
#include "flash/FlashItem.h"
#include "flash/FlashMethod.h"
#include "flash/Format/DocumentReader.h"

namespace flash {

using engine::TextAlignment;

namespace {

/// The font size at which a bitmap font is shown as it was drawn.
constexpr float kBitmapFontSize = 32;
constexpr int kLargestFontSize = 1024;
constexpr float kLargestBox = 8192;
constexpr int kEditBoxTag = 99;

// Any other stored value counts as left.
TextAlignment alignmentOf(int stored) {
    return stored == 1 ? TextAlignment::Center : stored == 2 ? TextAlignment::Right : TextAlignment::Left;
}

}  // namespace

TextItem::TextItem(MySpriteBatchNode& timeline, DocumentReader& reader) {
    Element::init(*this, reader);
    kind_ = static_cast<Kind>(reader.readChar());
    if (kind_ > Kind::BitmapFont) reader.reject("a text field has an unknown kind");
    // Static text has no name in its record, so reading one would shift every field after it.
    if (kind_ != Kind::Static) name_ = reader.readOptionalText();
    const std::string font = kind_ == Kind::BitmapFont ? reader.readResourceName() : reader.readUTF();
    const std::string text = getSafeString(reader.readOptionalText());
    const int fontSize = reader.readInt();
    const engine::ColorAlpha color = reader.readColor();
    alignment_ = alignmentOf(reader.readChar());

    const engine::Size box = getContentSize();
    if (fontSize < 0 || fontSize > kLargestFontSize || box.width > kLargestBox || box.height > kLargestBox)
        reader.reject("a text field is too large");
    // Leaves the field without a label, which getLabel reports as null.
    if (reader.failed()) return;

    const auto size = static_cast<float>(fontSize);
    if (kind_ == Kind::BitmapFont) {
        // A stored size of 48 becomes a scale of 48 / 32 = 1.5.
        buildLabel(text, timeline.getFlashItem()->getResPath("fonts", font), size / kBitmapFontSize, color,
                   box);
    } else {
        buildLabel(text, font, size, color, box);
        fitBoxToText();
    }
}

TextItem::TextItem(const TextItem& other)
    : Node(), Element(), kind_(other.kind_), name_(other.name_), alignment_(other.alignment_) {
    Element::init(*this, other);
    if (!other.getLabel()) return;
    const auto [red, green, blue] = other.getColor();
    // getFontSize is 0 for a bitmap font, so its scale is passed instead. The box comes from the
    // other label, already grown to its text, so fitBoxToText is not called here.
    buildLabel(other.getString(), other.getFontName(),
               other.label_ ? other.getFontSize() : other.getLabel()->getScale(),
               {red, green, blue, other.getOpacity()}, other.getLabel()->getContentSize());
}

void TextItem::buildLabel(const std::string& text, const std::string& font, float size,
                          engine::ColorAlpha color, engine::Size box) {
    // This replaces the anchor that Element::init has just set.
    setAnchorPoint({});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    if (kind_ == Kind::BitmapFont) {
        bitmapLabel_ = MyLabelBMFont::create(text, font, getContentSize().width);
        if (!bitmapLabel_) return;
        bitmapLabel_->setScale(size);
        setAlignment(alignment_);
    } else {
        label_ = MyLabelTTF::create(text, font, size, box, alignment_);
    }
    addChild(getLabel());
    // Both setters work through getLabel, so the label must exist by now.
    setColor(color.rgb());
    setOpacity(color.a);
}

void TextItem::fitBoxToText() {
    // The engine sets what does not fit smaller, within reason, and never cuts it off; so only a text that is
    // still too tall runs on below its box. Its box then grows to hold it, which keeps every later text
    // of the field at least as large as it would have been.
    if (!label_) return;
    const engine::Size box = label_->getContentSize();
    // A box of 200 by 30 whose lines need 45 becomes 200 by 45.
    if (const float height = std::min(label_->getTextureRectHeight(), kLargestBox); height != box.height)
        label_->setDimensions({box.width, height});
}

engine::Node* TextItem::getLabel() const {
    if (label_) return label_.get();
    return bitmapLabel_.get();
}

void TextItem::setString(const std::string& text) {
    if (label_) label_->setString(text);
    if (bitmapLabel_) bitmapLabel_->setString(text);
}

std::string TextItem::getString() const {
    return label_ ? label_->getString() : bitmapLabel_ ? bitmapLabel_->getString() : std::string();
}

std::string TextItem::getSafeString(std::string text) {
    // Going backwards, each test sees the character before it unchanged, so two carriage returns
    // in a row become two line feeds. Going forwards, the second would follow a fresh line feed
    // and stay.
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '\r' && (i == 0 || text[i - 1] != '\n')) text[i] = '\n';
    }
    return text;
}

void TextItem::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    if (label_) label_->setAlignment(alignment);
    if (!bitmapLabel_) return;
    const float side = alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? 0.5F : 1;
    bitmapLabel_->setAnchorPoint({side, 0.5F});
    // In a field 200 wide, left puts the label's left edge at x = -100 and right puts its right
    // edge at x = 100.
    if (alignment != TextAlignment::Center)
        bitmapLabel_->setPosition((side - 0.5F) * getContentSize().width, 0);
}

std::string TextItem::getFontName() const {
    return label_ ? label_->getFontName() : bitmapLabel_ ? bitmapLabel_->getFontFile() : std::string();
}

float TextItem::getFontSize() const {
    return label_ ? label_->getFontSize() : 0;
}

engine::Color TextItem::getColor() const {
    return getLabel() ? getLabel()->getColor() : engine::kWhite;
}

void TextItem::setColor(engine::Color color) {
    if (Node* label = getLabel()) label->setColor(color);
}

std::uint8_t TextItem::getOpacity() const {
    return getLabel() ? getLabel()->getOpacity() : engine::kOpaque;
}

void TextItem::setOpacity(std::uint8_t opacity) {
    if (Node* label = getLabel()) label->setOpacity(opacity);
}

bool TextItem::isTouch(engine::Point point, bool checkVisible) const {
    const Node* label = getLabel();
    // Without a label nothing can be touched, and with checkVisible false a hidden field still
    // can.
    if (!label || (checkVisible && !FlashMethod::isTrueVisible(this))) return false;
    return engine::Rect({}, label->boundingBox().size).contains(label->toLocal(point));
}

engine::EditBox* TextItem::initEditBox(const std::string& text) {
    ENGINE_ASSERT(label_.get(), "動編請使用動態文字型態");
    auto* box = engine::make<engine::EditBox>(getContentSize(), engine::make<engine::NineSliceSprite>());
    box->setText(text);
    if (label_) box->setFont(getFontName(), getFontSize());
    // The text now belongs to the box; leaving the label's own text in place would show both at
    // once.
    setString("");
    addChild(box, -1, kEditBoxTag);
    return box;
}

void TextItem::visit(engine::Renderer& renderer) {
    // Leaves out the label and any edit box too, whatever visibility the timeline has set.
    if (shown_) Node::visit(renderer);
}

}  // namespace flash
