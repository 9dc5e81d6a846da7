/*
 * Sets words with Pango, takes their outlines as SVG path data and dresses them as display
 * lettering. letteringMarkup reads the style, lets setLetters lay out the text, repeats that at a
 * smaller size if the result is too wide, and then stacks painted copies of the one path. Strokes,
 * line distance and shadow are shares of the font size, so they shrink along with the letters.
 */
#include "Tools/ContentCompiler/Art/Lettering.h"

#include <pango/pangocairo.h>

#include <span>

#include "Tools/ContentCompiler/Art/Handle.h"

namespace content {

namespace {

// Families in order of preference: a glyph missing from one is sought in the next. The final Bold
// is the weight, not part of a name.
constexpr const char* kFaces = "Quicksand,Loma,WenQuanYi Micro Hei Bold";
constexpr double kDefaultSize = 32;

// Shares of the font size.
constexpr double kCapHeight = 0.7;
// At size 32 the baselines are 40 apart and the outline stroke is 6.4 wide, half of it outside the
// letter.
constexpr double kLineSpacing = 1.25;
constexpr double kOutline = 0.2;
constexpr double kExtraWeight = 0.03;
constexpr double kShadowDrop = 0.06;

std::string pathData(cairo_t* cairo) {
    const Handle<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(cairo));
    const std::span steps(path->data, static_cast<std::size_t>(path->num_data));
    std::string data;
    // Each step is a header followed by its points. The length counts the header too, so it leads
    // to the next step and leaves length - 1 points, none for a closing Z. The letters stand in
    // the order of Cairo's type numbers.
    for (std::size_t i = 0; i < steps.size(); i += steps[i].header.length) {
        data += std::string_view("MLCZ").at(steps[i].header.type);
        for (const auto& step : steps.subspan(i + 1, steps[i].header.length - 1))
            data += format(step.point.x) + ' ' + format(step.point.y) + ' ';
    }
    return data;
}

}  // namespace

Letters setLetters(const std::string& text, double fontSize, Alignment alignment, double wrap) {
    // Without bounds, since Cairo drops the glyphs that lie far outside a surface.
    const Surface surface(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Cairo cairo(cairo_create(surface.get()));

    // Unhinted, so that neither the machine's font settings nor a later scale change the shapes.
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    const Handle<PangoContext, g_object_unref> context(pango_cairo_create_context(cairo.get()));
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);

    const Handle<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(kFaces));
    // An absolute size is not scaled by the screen's resolution, so font units equal path units.
    pango_font_description_set_absolute_size(font.get(), fontSize * PANGO_SCALE);
    const Handle<PangoLayout, g_object_unref> layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_width(layout.get(), wrap > 0 ? pango_units_from_double(wrap) : -1);
    pango_layout_set_text(layout.get(), text.c_str(), -1);

    Letters letters;
    const int lines = pango_layout_get_line_count(layout.get());
    for (int i = 0; i < lines; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), i);
        PangoRectangle extent;
        pango_layout_line_get_extents(line, nullptr, &extent);
        const double width = pango_units_to_double(extent.width);
        letters.width = std::max(letters.width, width);
        cairo_move_to(cairo.get(), -width * static_cast<int>(alignment) / 2,
                      fontSize * (kCapHeight / 2 + kLineSpacing * (i - (lines - 1) / 2.0)));
        // Adds to the current path, so after the loop it holds every line.
        pango_cairo_layout_line_path(cairo.get(), line);
    }
    letters.path = pathData(cairo.get());
    return letters;
}

Alignment alignmentOf(const Value& name) {
    // choice gives a position in this list, so the names must stay in the order of the enum.
    return name ? static_cast<Alignment>(name.choice({"left", "center", "right"})) : Alignment::Centre;
}

std::string letteringMarkup(const std::string& text, Fields& style) {
    double size = style.take("font").numberOr(kDefaultSize);
    const std::string colour = '@' + style.take("color").textOr("white");
    const std::string outline = style.take("outline").textOr("ink");
    const double widest = style.take("width").numberOr(0);
    const double wrap = style.take("wrap").numberOr(0);
    const Alignment alignment = alignmentOf(style.take("align"));

    Letters letters = setLetters(text, size, alignment, wrap);
    // The outline sticks out by half its stroke on both sides, which adds one full stroke to the
    // width. A widest of 0 sets no limit.
    if (const double width = letters.width + size * kOutline; widest > 0 && width > widest) {
        size *= widest / width;
        // The wrap shrinks by the same factor, so lines break where they did. With a limit of 200
        // and a width of 250, size 32 becomes 25.6 and a wrap of 300 becomes 240.
        letters = setLetters(text, size, alignment, wrap * widest / width);
    }
    // Reads letters and size by reference, so it has to be called after any shrinking.
    const auto layer = [&](const std::string& paint, double stroke, double drop) {
        return "<path d='" + letters.path + "' fill='" + paint + "' stroke='" + paint + "' stroke-width='" +
               format(size * stroke) + "' transform='translate(0 " + format(size * drop) + ")'/>";
    };
    if (outline == "none") return layer(colour, 0, 0);
    const std::string rim = '@' + outline + ".base";
    // Later paths cover earlier ones: the dropped rim as shadow, then the rim, then the face,
    // slightly thickened by its own stroke.
    return layer(rim, kOutline, kShadowDrop) + layer(rim, kOutline, 0) + layer(colour, kExtraWeight, 0);
}

}  // namespace content
