/*
 * Draws the given characters one at a time and packs them into a one-page texture with a text file
 * that describes it. Each character becomes lettering markup, is rendered on a square canvas
 * around its starting point and is cut down to its ink. glyphs and images grow in step, so index i
 * stands for the same character in both and in the atlas slots that the descriptor lines use.
 */
#include "Tools/ContentCompiler/Documents/BitmapFont.h"

#include <glib.h>

#include <cmath>
#include <sstream>

#include "Tools/ContentCompiler/Art/Atlas.h"
#include "Tools/ContentCompiler/Art/Lettering.h"
#include "Tools/ContentCompiler/Art/SvgExpander.h"
#include "Tools/ContentCompiler/Driver/Job.h"

namespace content {

namespace {

constexpr int kFontSize = 32;
constexpr int kLineHeight = 40;
constexpr int kBaseline = 31;
constexpr int kCanvas = 96;  // around the start of the glyph, with room for outline and accents
constexpr int kTracking = 2;

struct Glyph {
    gunichar code;
    PixelRect ink;
    long advance;
};

}  // namespace

void writeBitmapFont(const Library& library, const std::string& path, Fields& source) {
    const Value chars = source.require("chars");
    const std::string text = library.localised(chars);
    // The walk below steps from character to character by their lead bytes, which needs valid
    // UTF-8.
    if (text.empty() || g_utf8_validate(text.c_str(), -1, nullptr) == 0)
        chars.fail("characters are expected here");
    for (const char* fixed : {"font", "align", "width", "wrap"}) {
        if (source.has(fixed)) source.take(fixed).fail("a bitmap font takes only chars, color and outline");
    }

    SvgExpander svg(library);
    std::vector<Glyph> glyphs;
    std::vector<Image> images;
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        const std::string letter(at, static_cast<std::size_t>(g_utf8_next_char(at) - at));
        Fields style = source;
        const std::string markup = svg.inlined(Value::scalar(letteringMarkup(letter, style), chars.where()));
        style.finish();
        const double width = setLetters(letter, kFontSize, Alignment::Left, 0).width;
        const Image canvas =
            renderSvg(markup, Box::around({-width / 2, 0}, {kCanvas, kCanvas}), kCanvas, kCanvas);
        const PixelRect ink = canvas.inked();
        glyphs.push_back({g_utf8_get_char(at), ink, std::lround(width) + kTracking});
        // A space has no ink, yet it needs an image to keep the two lists in step, hence at least
        // one pixel each way.
        images.push_back(canvas.cut({ink.x, ink.y, std::max(1, ink.width), std::max(1, ink.height)}));
    }

    const Atlas atlas = pack(images);
    const Atlas::Page& page = atlas.pages.front();
    if (atlas.pages.size() > 1) chars.fail("these characters do not fit on one page");
    std::ostringstream out;
    out << "common lineHeight=" << kLineHeight << " base=" << kBaseline << " scaleW=" << page.image.width
        << " scaleH=" << page.image.height << " pages=1\n"
        << "page id=0 file=\"" << path.substr(path.rfind('/') + 1) << ".png\"\n";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const PixelRect& rect = page.rects[atlas.slots[i].rect];
        // The canvas centre is the glyph's start, so ink at column 50 gives xoffset 2. Vertically
        // the 40-pixel line is centred on the 96-pixel canvas and begins at row 28, so ink at row
        // 33 gives yoffset 5.
        out << "char id=" << glyphs[i].code << " x=" << rect.x << " y=" << rect.y << " width=" << rect.width
            << " height=" << rect.height << " xoffset=" << glyphs[i].ink.x - kCanvas / 2
            << " yoffset=" << glyphs[i].ink.y - (kCanvas - kLineHeight) / 2
            << " xadvance=" << glyphs[i].advance << '\n';
    }
    library.context().write(path + ".fnt", out.str());
    library.context().write(path + ".png", page.image.png());
}

}  // namespace content
