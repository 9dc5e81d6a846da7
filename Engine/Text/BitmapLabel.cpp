/*
 * Builds a text from one textured quad for each glyph. `init` loads the font, then the picture
 * that the font names, and then lays the text out; `layOut` breaks the text into lines and walks
 * each of them to place the quads. A new string repeats the layout alone, and drawing just tints
 * the quads that are there. Until the picture is loaded, layout does nothing.
 */
#include "Engine/Text/BitmapLabel.h"

#include <algorithm>
#include <map>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Text/BitmapFont.h"
#include "Engine/Text/Utf8.h"

namespace engine {
namespace {

/// Labels share a font for as long as one of them lives.
std::shared_ptr<const BitmapFont> loadFont(const std::string& file) {
    // Weak references let a font go with its last label. The entry stays, empty, and is filled
    // again on the next load. A failed load leaves it empty too, so the next label tries the file
    // again.
    static std::map<std::string, std::weak_ptr<const BitmapFont>> loaded;
    auto& shared = loaded[files::fullPath(file)];
    if (auto font = shared.lock()) return font;

    const auto text = files::readText(file);
    if (!text) return nullptr;
    auto parsed = BitmapFont::parse(*text);
    if (!parsed) {
        logError("%s is no bitmap font", file.c_str());
        return nullptr;
    }
    auto font = std::make_shared<const BitmapFont>(std::move(*parsed));
    shared = font;
    return font;
}

/// Hands each glyph of a line and the pen's place to `put`, and gives the line's width.
template <class Put>
float walk(const BitmapFont& font, std::u32string_view line, Put put) {
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t character : line) {
        const BitmapFont::Glyph* glyph = font.glyph(character);
        // Skipped before `previous` changes, so the characters on either side of a missing one are
        // kerned as neighbours.
        if (!glyph) continue;
        // Kerning moves the pen before the glyph is put. Two glyphs that advance by 20 with a
        // kerning of -2 stand at 0 and 18, and the line is 38 wide.
        pen += font.kerning(std::exchange(previous, character), character);
        put(*glyph, pen);
        pen += glyph->advance;
    }
    return pen;
}

std::vector<std::u32string_view> breakLines(const BitmapFont& font, std::u32string_view text, float width) {
    const auto fits = [&](std::u32string_view line) {
        // A width of 0 or less means no wrapping.
        return width <= 0 || walk(font, line, [](const auto&, float) {}) <= width;
    };
    std::vector<std::u32string_view> lines;
    for (;;) {
        std::u32string_view line = text.substr(0, text.find(U'\n'));
        // Drops one word at a time from the end until the line fits. If "aa bb" fits but "aa bb
        // cc" does not, the lines are "aa bb" and "cc". A single word that is too wide stays whole
        // and sticks out.
        while (!fits(line) && line.find(U' ') != std::u32string_view::npos)
            line = line.substr(0, line.rfind(U' '));
        lines.push_back(line);
        // The line that uses up the text is the last. An empty text therefore gives one empty
        // line, and a line feed at the end adds one.
        if (line.size() == text.size()) return lines;
        // The space or line feed at the break goes too, so every round shortens the text.
        text.remove_prefix(line.size() + 1);
    }
}

}  // namespace

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile, float wrapWidth) {
    return make<BitmapLabel>(text, fontFile, wrapWidth);
}

BitmapLabel::BitmapLabel(std::string text, std::string fontFile, float wrapWidth)
    : text_(std::move(text)), fontFile_(std::move(fontFile)), wrapWidth_(wrapWidth) {
    setAnchorPoint({0.5f, 0.5f});
}

BitmapLabel::~BitmapLabel() = default;

bool BitmapLabel::init() {
    font_ = loadFont(fontFile_);
    // The picture's name is relative to the font file, so the font has to be read first.
    if (font_) texture_ = TextureCache::shared().load(files::beside(fontFile_, font_->pictureFile()));
    layOut();
    return texture_ != nullptr;
}

void BitmapLabel::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void BitmapLabel::layOut() {
    if (!texture_) return;
    // The lines are views into this string, so it has to stay alive until the quads are built.
    const std::u32string characters = utf8::decode(text_);
    const auto lines = breakLines(*font_, characters, wrapWidth_);
    Size size(0, static_cast<float>(lines.size()) * font_->lineHeight());
    // World y grows upwards and the font's y downwards, so lines are placed from the top edge
    // down.
    float top = size.height;
    quads_.clear();
    for (const auto line : lines) {
        const float width = walk(*font_, line, [&](const BitmapFont::Glyph& glyph, float pen) {
            const Rect texels(glyph.x, glyph.y, glyph.width, glyph.height);
            // The lower left corner: with the line's top at 40, an offset of 4 and a height of 20,
            // the glyph reaches from 16 to 36.
            const Point corner(pen + glyph.xOffset, top - glyph.yOffset - glyph.height);
            quads_.push_back(Quad::of({corner, texels.size}, {}, TextureArea::of(texels, texture_->size())));
        });
        size.width = std::max(size.width, width);
        top -= font_->lineHeight();
    }
    setContentSize(size);
}

// The colour is written at each draw, since colour and opacity can change without a new layout.
void BitmapLabel::drawText(Renderer& renderer, BlendFunc blend, ShaderProgram* program) {
    const ColorFloat color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    for (Quad& quad : quads_)
        quad.bottomLeft.color = quad.bottomRight.color = quad.topLeft.color = quad.topRight.color = color;
    renderer.drawQuads(quads_, drawTransform(), {texture_, blend, program});
}

}  // namespace engine
