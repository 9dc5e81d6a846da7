#pragma once

#include <string>

#include "Engine/Render/Blend.h"
#include "Engine/Scene/Node.h"
#include "Engine/Text/TextStyle.h"

namespace engine {

class ShaderProgram;
class Texture;

/// A text in the node's colour and opacity, anchored at its middle. See `typesetter` for how it is set.
///
/// Its content size is its box, or the text's extent where the box's side is 0. The glyphs are painted when
/// first drawn, at the size they have on the screen, and again only after the text or that size has changed.
class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize, Size box = {},
                         TextAlignment alignment = TextAlignment::Left,
                         VerticalAlignment verticalAlignment = VerticalAlignment::Top);

    Label(std::string text, TextStyle style);
    ~Label() override;

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);

    const TextStyle& getStyle() const { return style_; }
    void setStyle(const TextStyle& style);
    const std::string& getFontName() const { return style_.fontName; }
    float getFontSize() const { return style_.fontSize; }
    void setFont(const std::string& name, float size);
    void setAlignment(TextAlignment alignment);

    /// The glyphs as last drawn or painted ahead; null before that, and for a blank text.
    const Texture* getTexture() const;

    /// Paints the glyphs now, at the size that they would have on the screen where the label stands, and has
    /// them sent to the card in the coming frames, so that the frame which first shows a label built ahead
    /// need not set its text. A first draw at another size paints them again, as it would have anyway.
    void paintAhead();
    /// `paintAhead` for every label in the tree that is not hidden within it.
    static void paintAllAhead(Node& root);

    void draw(Renderer& renderer) override { drawText(renderer, kBlendNormal, nullptr); }

protected:
    /// A null program stands for the standard one.
    void drawText(Renderer& renderer, BlendFunc blend, ShaderProgram* program);

private:
    void layOut();
    /// From the node to the world, within the limits in which the glyphs follow it.
    float worldScale(const Transform& toWorld) const;
    void followScale();
    void paint(float resolution);

    std::string text_;
    TextStyle style_;
    Ref<Texture> texture_;
    Rect textureRect_;        // where the texture lies in the node's space
    float resolution_ = 0;    // texels to a unit; 0 while the text needs painting
    float restingScale_ = 0;  // from the node to the world, as painted for; 0 before the first draw
    float lastScale_ = 0;
    int drawsAtLastScale_ = 0;
};

}  // namespace engine
