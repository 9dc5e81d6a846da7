#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Node.h"

namespace engine {

class BitmapFont;

/// A text put together from the glyphs of a bitmap font, tinted by the node and anchored at its middle.
///
/// Lines are aligned left, and break at line feeds and, given a width, at the last space that keeps them
/// within it. The content size is the text's extent. Characters that the font lacks are left out.
class BitmapLabel : public Node {
public:
    /// Null, and logged, when the font or its picture cannot be read.
    static BitmapLabel* create(const std::string& text, const std::string& fontFile, float wrapWidth = 0);

    /// `init` loads the font.
    BitmapLabel(std::string text, std::string fontFile, float wrapWidth);
    ~BitmapLabel() override;
    bool init() override;

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);
    const std::string& getFontFile() const { return fontFile_; }

    void draw(Renderer& renderer) override { drawText(renderer, kBlendNormal, nullptr); }

protected:
    /// A null program stands for the standard one.
    void drawText(Renderer& renderer, BlendFunc blend, ShaderProgram* program);

private:
    void layOut();

    std::string text_;
    std::string fontFile_;
    float wrapWidth_;
    std::shared_ptr<const BitmapFont> font_;
    Ref<Texture> texture_;
    std::vector<Quad> quads_;
};

}  // namespace engine
