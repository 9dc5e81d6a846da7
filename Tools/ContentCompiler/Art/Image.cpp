/*
 * Turns SVG markup into pixels and pixels into PNG, with helpers to trim and cut images in
 * between. measureSvg and renderSvg both wrap the markup through parse, so a box found by the
 * first can serve as the view of the second. Pixels stay premultiplied, as Cairo draws them, until
 * png converts them. Errors from the libraries are thrown as std::runtime_error.
 */
#include "Tools/ContentCompiler/Art/Image.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include "Tools/ContentCompiler/Art/Handle.h"
#include "Tools/ContentCompiler/Source/Value.h"

namespace content {

namespace {

constexpr int kLargestSide = 8192;
constexpr double kFilterReach = 40;  // the renderer measures art without its blurs

using Svg = Handle<RsvgHandle, g_object_unref>;

// Takes ownership of the error, so it is freed even when this throws; the message is copied first.
// Null means success.
void check(GError* error) {
    const Handle<GError, g_error_free> owned(error);
    if (owned) throw std::runtime_error(std::string("cannot draw the art: ") + owned->message);
}

// The viewBox picks the part of the plane to show, and preserveAspectRatio='none' lets it stretch
// to any viewport. The group's id is what measureSvg asks for, and the markup inherits the stroke
// and font settings.
Svg parse(const std::string& markup, const Box& view) {
    const std::string document =
        "<svg xmlns='http://www.w3.org/2000/svg' preserveAspectRatio='none' viewBox='" + format(view.low.x) +
        ' ' + format(view.low.y) + ' ' + format(view.size().x) + ' ' + format(view.size().y) +
        "' stroke-linejoin='round' stroke-linecap='round' font-family='Quicksand,Loma' font-weight='bold'>"
        "<g id='all'>" +
        markup + "</g></svg>";
    GError* error = nullptr;
    Svg svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    check(error);
    return svg;
}

/// The same pixels laid out the same, but with straight alpha as PNG has it.
std::vector<std::uint8_t> straightRgba(const std::vector<std::uint32_t>& pixels) {
    std::vector<std::uint8_t> bytes(pixels.size() * 4);
    auto out = bytes.begin();
    for (const std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24U;
        for (const unsigned shift : {16U, 8U, 0U}) {
            // Undoes the premultiplication, rounding to nearest: channel 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. Alpha 0 must not reach the division, and the minimum stops
            // a channel greater than its alpha from overflowing the byte.
            const std::uint32_t channel = (pixel >> shift) & 0xFFU;
            *out++ =
                alpha == 0 || alpha == 0xFF ? channel : std::min(0xFFU, (channel * 0xFF + alpha / 2) / alpha);
        }
        *out++ = alpha;
    }
    return bytes;
}

}  // namespace

PixelRect Image::inked() const {
    int left = width;
    int top = height;
    // The right and bottom edges are inclusive, so -1 survives only if no pixel is inked. Ink in
    // columns 3 to 5 gives a width of 5 - 3 + 1 = 3.
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

Image Image::cut(const PixelRect& area) const {
    Image piece(area.width, area.height);
    // Visits only the overlap with the image; the rest of the piece keeps its initial zeros. With
    // area.x = -2, source column 0 lands in column 2.
    for (int y = std::max(0, area.y); y < std::min(height, area.y + area.height); ++y) {
        for (int x = std::max(0, area.x); x < std::min(width, area.x + area.width); ++x)
            piece.at(x - area.x, y - area.y) = at(x, y);
    }
    return piece;
}

std::string Image::png() const {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = width;
    header.height = height;
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound at first; the call replaces it with the number of bytes written, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&header, bytes.data(), &size, 0, straightRgba(pixels).data(), 0, nullptr) ==
        0)
        throw std::runtime_error(std::string("cannot encode a picture: ") + header.message);
    return bytes.substr(0, size);
}

Box measureSvg(const std::string& markup) {
    // The viewport does not limit the answer, and the renderer allocates one like it for every translucent
    // group.
    constexpr double kSide = 16;
    // The view and the viewport have the same size, so one viewport unit is one SVG unit and
    // adding view.low is enough to convert the answer back.
    const Box view = Box::around({}, {kSide, kSide});
    const RsvgRectangle viewport{0, 0, kSide, kSide};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(parse(markup, view).get(), "#all", &viewport, &ink, nullptr, &error);
    check(error);
    // Returns before the margin is added, so that markup which draws nothing keeps an empty box.
    if (ink.width <= 0 || ink.height <= 0) return {};
    // One filter anywhere widens the whole box: ink of 10 x 10 gives 12 x 12 without filters and
    // 90 x 90 with one.
    const double reach = markup.find("<filter") == std::string::npos ? 1 : kFilterReach;
    const Vec low = view.low + Vec{ink.x, ink.y};
    return {low - Vec{reach, reach}, low + Vec{ink.width + reach, ink.height + reach}};
}

Image renderSvg(const std::string& markup, const Box& view, int width, int height) {
    // Checked before the image is allocated, so a wild size fails with its numbers in the message.
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide)
        throw std::runtime_error("the art would be " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
    Image image(width, height);
    // Cairo draws straight into image.pixels, so the vector must not be resized while the surface
    // lives. The stride of width * 4 bytes matches the layout that at() expects.
    const Surface surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Cairo cairo(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(parse(markup, view).get(), cairo.get(), &viewport, &error);
    check(error);
    // Makes sure all drawing has reached the pixels before they are handed out.
    cairo_surface_flush(surface.get());
    return image;
}

}  // namespace content
