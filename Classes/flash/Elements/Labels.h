#pragma once

#include <algorithm>

#include "Engine/Text/BitmapLabel.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/Typesetter.h"
#include "flash/Color/FlashColorBatchNode.h"

namespace flash {

/// A label that is drawn with the colour transform and blend mode of the symbols around it.
class MyLabelTTF : public engine::Label {
public:
    using Label::Label;

    static MyLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                              engine::Size box, engine::TextAlignment alignment) {
        return engine::make<MyLabelTTF>(
            text, engine::TextStyle{fontName, fontSize, box.width, box.height, alignment});
    }

    /// The height of the rectangle the text is set in: that of its box, unless the lines run on below it.
    float getTextureRectHeight() const {
        return std::max(getContentSize().height, engine::typesetter::measure(getString(), getStyle()).height);
    }
    /// Sets the text in another box.
    void setDimensions(engine::Size box) {
        engine::TextStyle style = getStyle();
        style.boxWidth = box.width;
        style.boxHeight = box.height;
        setStyle(style);
    }

    void draw(engine::Renderer& renderer) override {
        drawText(renderer, FlashColorBatchNode::currentPaint().blend, FlashColorBatchNode::useMyShader());
    }
};

/// The same for a bitmap font.
class MyLabelBMFont : public engine::BitmapLabel {
public:
    using BitmapLabel::BitmapLabel;

    /// Null when the font cannot be read.
    static MyLabelBMFont* create(const std::string& text, const std::string& fontFile, float width) {
        return engine::make<MyLabelBMFont>(text, fontFile, width);
    }

    void draw(engine::Renderer& renderer) override {
        drawText(renderer, FlashColorBatchNode::currentPaint().blend, FlashColorBatchNode::useMyShader());
    }
};

}  // namespace flash
