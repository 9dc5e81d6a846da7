#include "Engine/Text/Typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <span>

namespace engine::typesetter {
namespace {

constexpr std::array<std::string_view, 3> kFaces = {"Quicksand", "Loma", "WenQuanYi Micro Hei"};
constexpr float kAscent = 1.0f;  // of the house face; fallback faces sit on its baseline
constexpr float kSmallestFit = 0.6f;
constexpr float kFitStep = 0.05f;
constexpr float kToleratedOverhang = 0.35f;  // the last line's descent and leading, in font sizes
constexpr float kLargestFont = 512;
constexpr float kNarrowingStep = 0.04f;  // of the box's width, when a last word is set alone
constexpr float kNarrowest = 0.6f;
constexpr int kLargestBitmap = 4096;
constexpr int kPadding = 1;  // a clear border, so that filtering does not smear the outermost ink

template <auto Free>
struct Deleter {
    void operator()(auto* pointer) const { Free(pointer); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

float toUnits(int pangoUnits) {
    return static_cast<float>(pangoUnits) / PANGO_SCALE;
}

/// Unhinted and unrounded, so that a layout can be painted at any scale.
PangoContext* sharedContext() {
    thread_local const auto context = [] {
        Owned<PangoContext, g_object_unref> made(
            pango_font_map_create_context(pango_cairo_font_map_get_default()));
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made.get(), options.get());
        pango_context_set_round_glyph_positions(made.get(), FALSE);
        pango_context_set_language(made.get(), pango_language_from_string("en"));
        return made;
    }();
    return context.get();
}

std::string familiesFor(const std::string& fontName) {
    std::string families = std::ranges::find(kFaces, fontName) != kFaces.end() ? fontName + "," : "";
    for (const auto face : kFaces)
        families.append(face).append(",");
    return families + "sans-serif";
}

/// Joins the halves of each hyphenated word, such as "P-coins" or "Log-in", with an invisible word joiner, so
/// that a line never ends in half a word. A word too wide for its line is still broken between its letters.
std::string keepHyphenatedWordsWhole(std::string_view text) {
    constexpr std::string_view kWordJoiner = "\u2060";
    const auto isWordByte = [](char byte) {
        // Letters and digits, and every byte of a character beyond ASCII.
        const auto code = static_cast<unsigned char>(byte);
        return std::isalnum(code) != 0 || code >= 0x80;
    };
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        joined += text[i];
        if (text[i] == '-' && i > 0 && i + 1 < text.size() && isWordByte(text[i - 1]) &&
            isWordByte(text[i + 1]))
            joined += kWordJoiner;
    }
    return joined;
}

/// Where the share of a box that the text leaves free goes: 0 after it, 1 before it.
template <class Alignment>
float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

/// A text broken into lines, each with its place in the box (y downwards from the top left corner).
class Paragraph {
public:
    struct Line {
        PangoLayoutLine* glyphs;
        PangoRectangle ink;
        float width;
        float x;
        float baseline;
    };

    Paragraph(std::string_view text, const TextStyle& style) : layout_(pango_layout_new(sharedContext())) {
        const std::string joined = keepHyphenatedWordsWhole(text);
        const Owned<gchar, g_free> valid(g_utf8_make_valid(joined.c_str(), -1));
        pango_layout_set_text(layout_.get(), valid.get(), -1);
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD);
        if (style.boxWidth > 0)
            pango_layout_set_width(layout_.get(), pango_units_from_double(style.boxWidth));
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
        pango_layout_set_attributes(layout_.get(), attributes.get());

        const float fullSize = style.fontSize >= 1 ? std::min(style.fontSize, kLargestFont) : 1;
        setFont(style.fontName, fullSize);
        for (float fit = 1 - kFitStep; fit > kSmallestFit - kFitStep / 2 && overflows(style); fit -= kFitStep)
            setFont(style.fontName, fullSize * fit);
        keepTheLastWordCompany(style);
        // Only a word that is still too wide is broken between its letters.
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
        countLines();
        placeLines(style, fullSize);
    }

    [[nodiscard]] const Metrics& metrics() const { return metrics_; }
    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }

private:
    void setFont(const std::string& name, float size) {
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), familiesFor(name).c_str());
        pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
        pango_layout_set_font_description(layout_.get(), font.get());
        metrics_.fontSize = size;
        countLines();
    }

    void countLines() {
        metrics_.lineCount = pango_layout_get_line_count(layout_.get());
        metrics_.height = static_cast<float>(metrics_.lineCount) * metrics_.fontSize * kLineSpacing;
    }

    /// A last line of one word under fuller ones reads as left over, and in Thai, which has no spaces, it
    /// often is half a phrase. The lines are then set a little narrower, as long as that takes no more of
    /// them, until the last one has company.
    void keepTheLastWordCompany(const TextStyle& style) {
        if (style.boxWidth <= 0 || metrics_.lineCount < 2 || !lastLineIsOneWord()) return;
        const int fullWidth = pango_layout_get_width(layout_.get());
        const int lineCount = metrics_.lineCount;
        for (float share = 1 - kNarrowingStep; share > kNarrowest - kNarrowingStep / 2;
             share -= kNarrowingStep) {
            pango_layout_set_width(layout_.get(), static_cast<int>(static_cast<float>(fullWidth) * share));
            countLines();
            if (metrics_.lineCount > lineCount || overflows(style)) break;
            if (!lastLineIsOneWord()) return;
        }
        pango_layout_set_width(layout_.get(), fullWidth);
        countLines();
    }

    /// Whether the last line offers no place to break it.
    [[nodiscard]] bool lastLineIsOneWord() const {
        const PangoLayoutLine* last = pango_layout_get_line_readonly(layout_.get(), metrics_.lineCount - 1);
        const char* text = pango_layout_get_text(layout_.get());
        const glong first = g_utf8_pointer_to_offset(text, text + last->start_index);
        const glong end = g_utf8_pointer_to_offset(text, text + last->start_index + last->length);
        gint count = 0;
        const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout_.get(), &count);
        for (glong at = first + 1; at < std::min<glong>(end, count); ++at) {
            if (attributes[at].is_line_break) return false;
        }
        return true;
    }

    [[nodiscard]] bool overflows(const TextStyle& style) const {
        int width = 0;
        pango_layout_get_size(layout_.get(), &width, nullptr);
        if (style.boxWidth > 0 && width > pango_layout_get_width(layout_.get())) return true;
        return style.boxHeight > 0 && metrics_.lineCount > 1 &&
               metrics_.height > style.boxHeight + kToleratedOverhang * metrics_.fontSize;
    }

    void placeLines(const TextStyle& style, float fullSize) {
        for (int i = 0; i < metrics_.lineCount; ++i) {
            Line line{};
            line.glyphs = pango_layout_get_line_readonly(layout_.get(), i);
            PangoRectangle logical{};
            pango_layout_line_get_extents(line.glyphs, &line.ink, &logical);
            line.width = toUnits(logical.width);
            metrics_.width = std::max(metrics_.width, line.width);
            lines_.push_back(line);
        }

        float top = 0;
        if (style.boxHeight > 0)
            top = (style.boxHeight - metrics_.height) * shareBefore(style.verticalAlignment);
        // A single line that was shrunk keeps its middle, and so stays level with its neighbours.
        if (metrics_.lineCount == 1 && style.verticalAlignment == VerticalAlignment::Top)
            top += (fullSize - metrics_.fontSize) * kLineSpacing / 2;

        const float boxWidth = style.boxWidth > 0 ? style.boxWidth : metrics_.width;
        for (Line& line : lines_) {
            line.x = (boxWidth - line.width) * shareBefore(style.alignment);
            line.baseline = top + kAscent * metrics_.fontSize;
            top += kLineSpacing * metrics_.fontSize;
        }
    }

    Owned<PangoLayout, g_object_unref> layout_;
    Metrics metrics_;
    std::vector<Line> lines_;
};

/// An empty bitmap that covers all of the paragraph's ink.
Bitmap frameFor(const Paragraph& paragraph, float scale) {
    float left = INFINITY;
    float top = INFINITY;
    float right = -INFINITY;
    float bottom = -INFINITY;
    for (const auto& line : paragraph.lines()) {
        if (line.ink.width <= 0 || line.ink.height <= 0) continue;
        left = std::min(left, line.x + toUnits(line.ink.x));
        right = std::max(right, line.x + toUnits(line.ink.x + line.ink.width));
        top = std::min(top, line.baseline + toUnits(line.ink.y));
        bottom = std::max(bottom, line.baseline + toUnits(line.ink.y + line.ink.height));
    }
    Bitmap bitmap;
    if (left > right) return bitmap;
    // One more pixel than the padding, as baselines are rounded when they are painted.
    constexpr int margin = kPadding + 1;
    bitmap.left = static_cast<int>(std::floor(left * scale)) - margin;
    bitmap.top = static_cast<int>(std::floor(top * scale)) - margin;
    bitmap.width =
        std::min(static_cast<int>(std::ceil(right * scale)) + margin - bitmap.left, kLargestBitmap);
    bitmap.height =
        std::min(static_cast<int>(std::ceil(bottom * scale)) + margin - bitmap.top, kLargestBitmap);
    return bitmap;
}

}  // namespace

Metrics measure(std::string_view text, const TextStyle& style) {
    return Paragraph(text, style).metrics();
}

void readFontCatalogue() {
    // Each thread has a font map of its own, but the catalogue under them is read once for the process, the
    // first time that a face is looked for.
    measure(kFaces.front(), {});
}

Bitmap paint(std::string_view text, const TextStyle& style, float pixelsPerUnit) {
    const Paragraph paragraph(text, style);
    Bitmap bitmap = frameFor(paragraph, pixelsPerUnit);
    if (bitmap.width <= 0 || bitmap.height <= 0) return {};

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, bitmap.width, bitmap.height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    cairo_translate(canvas.get(), -bitmap.left, -bitmap.top);
    cairo_scale(canvas.get(), pixelsPerUnit, pixelsPerUnit);
    for (const auto& line : paragraph.lines()) {
        cairo_move_to(canvas.get(), line.x, std::round(line.baseline * pixelsPerUnit) / pixelsPerUnit);
        pango_cairo_show_layout_line(canvas.get(), line.glyphs);
    }
    cairo_surface_flush(surface.get());

    constexpr std::size_t channels = 4;
    const auto width = static_cast<std::size_t>(bitmap.width);
    const auto height = static_cast<std::size_t>(bitmap.height);
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get()));
    const std::span coverage(cairo_image_surface_get_data(surface.get()), stride * height);
    bitmap.rgba.resize(width * height * channels);
    auto out = bitmap.rgba.begin();
    for (std::size_t row = 0; row < height; ++row)
        for (const std::uint8_t alpha : coverage.subspan(row * stride, width))
            out = std::fill_n(out, channels, alpha);
    return bitmap;
}

}  // namespace engine::typesetter
