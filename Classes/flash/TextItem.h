#pragma once

#include <string>
#include <utility>

#include "Engine/Text/TextStyle.h"
#include "flash/Timeline/Element.h"

namespace engine {
class EditBox;
}

namespace flash {

class MyLabelBMFont;
class MyLabelTTF;
class MySpriteBatchNode;

/// A text field of a document. Its box has the field's content size, and is centred on the field's position.
///
/// Colour and opacity are those of its label. Hide it with `setShow`, since its timeline sets its visibility.
class TextItem : public engine::Node, public Element {
public:
    enum class Kind { Static = 0, Dynamic = 1, BitmapFont = 2 };

    TextItem(MySpriteBatchNode& timeline, DocumentReader& reader);
    TextItem(const TextItem& other);

    using Node::init;

    /// Empty for static text.
    const std::string& getName() const { return name_; }
    Kind getKind() const { return kind_; }

    void setString(const std::string& text);
    std::string getString() const;
    /// Turns each carriage return into a line feed, unless it follows one.
    static std::string getSafeString(std::string text);

    engine::TextAlignment getAlignment() const { return alignment_; }
    void setAlignment(engine::TextAlignment alignment);
    /// For a bitmap font, its file.
    std::string getFontName() const;
    /// 0 for a bitmap font.
    float getFontSize() const;
    /// Null when a bitmap font could not be read.
    Node* getLabel() const;

    engine::Color getColor() const override;
    void setColor(engine::Color color) override;
    void setColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { setColor({red, green, blue}); }
    std::uint8_t getOpacity() const override;
    void setOpacity(std::uint8_t opacity) override;

    void setShow(bool shown) {
        if (std::exchange(shown_, shown) != shown) visibilityChanged();
    }
    bool isShow() const { return shown_; }
    bool isVisible() const override { return shown_ && Node::isVisible(); }
    void onVisibilityChanged() override { keyFrameOutdated(); }

    /// For a point in world space.
    bool isTouch(engine::Point point, bool checkVisible = true) const;

    /// Empties the field, and lays a box over it into which the player can type.
    engine::EditBox* initEditBox(const std::string& text);

    void visit(engine::Renderer& renderer) override;

private:
    /// For a bitmap font, `font` is its file and `size` its scale. A TrueType label is set in `box`.
    void buildLabel(const std::string& text, const std::string& font, float size, engine::ColorAlpha color,
                    engine::Size box);
    /// Lets the box of a TrueType label reach down as far as its lines do.
    void fitBoxToText();

    Kind kind_ = Kind::Static;
    std::string name_;
    engine::TextAlignment alignment_ = engine::TextAlignment::Left;
    engine::WeakRef<MyLabelTTF> label_;  // these two are children, and at most one of them is set
    engine::WeakRef<MyLabelBMFont> bitmapLabel_;
    bool shown_ = true;
};

}  // namespace flash
