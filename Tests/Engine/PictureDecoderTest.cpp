/*
 * Tests the way of a PNG from its bytes to pixels on the card. Whole pictures are decoded directly
 * and through the decoder's futures, and the RGBA, palette and interlaced kinds are held against
 * each other. The tests on bands take a larger picture in blocks of rows and look at how much
 * waits, what a failure leaves and when the work stops. Those with a fixture send files through
 * the texture cache and judge them by the drawn frames.
 */
#include <png.h>

#include <algorithm>
#include <array>
#include <future>
#include <string_view>
#include <thread>
#include <vector>

#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/PictureBands.h"
#include "Engine/Render/PictureDecoder.h"
#include "Engine/Render/PngRows.h"
#include "Engine/Render/TextureCache.h"
#include "Tests/Support/EngineTest.h"

using namespace engine;
using support::filledImage;

namespace {

constexpr ColorAlpha kOrange{255, 128, 0, 255};

std::vector<std::uint8_t> pngOf(int width, int height, ColorAlpha color = kOrange) {
    return filledImage(width, height, color).encodePng();
}

TEST(PictureDecoder, TakesTheSizeOnlyFromAWholePngThatFits) {
    const auto png = pngOf(30, 20);
    // Only the last four bytes go, the checksum of the closing chunk. The header with the size is
    // intact, so the size has to be refused because of the end alone.
    const std::vector<std::uint8_t> cut(png.begin(), png.end() - 4);
    const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};

    const auto size = PictureDecoder::wholePngSize(png, Image::kLargestSide);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 30);
    EXPECT_EQ(size->height, 20);
    EXPECT_FALSE(PictureDecoder::wholePngSize(png, 25)) << "wider than allowed";
    EXPECT_FALSE(PictureDecoder::wholePngSize(cut, Image::kLargestSide)) << "cut short";
    EXPECT_FALSE(PictureDecoder::wholePngSize(text, Image::kLargestSide)) << "no picture";
    EXPECT_FALSE(PictureDecoder::wholePngSize({}, Image::kLargestSide)) << "empty";
}

TEST(PictureDecoder, DecodesManyAtOnceEachAsItWouldAlone) {
    PictureDecoder decoder;
    std::vector<std::future<std::optional<Image>>> results;
    // A different size for each picture makes a swapped result show: number 3 is 3 by 6, with 72
    // bytes of pixels, as no other is.
    for (int side = 1; side <= 40; ++side)
        results.push_back(decoder.decode(pngOf(side, 2 * side), "picture " + std::to_string(side)));
    for (int side = 1; side <= 40; ++side) {
        const std::optional<Image> image = results[side - 1].get();
        ASSERT_TRUE(image) << side;
        EXPECT_EQ(image->rgba, filledImage(side, 2 * side, kOrange).rgba) << side;
    }
}

// Straight colours, with every kind of alpha: none, a trace, partial and full.
constexpr std::array<ColorAlpha, 8> kStraightPixels{{{200, 100, 50, 0},
                                                     {200, 100, 50, 1},
                                                     {255, 255, 255, 77},
                                                     {10, 250, 130, 128},
                                                     {99, 0, 201, 200},
                                                     {1, 2, 3, 254},
                                                     {255, 128, 0, 255},
                                                     {0, 0, 0, 255}}};

/// The pixels above, four across and two down, as a PNG of eight-bit RGBA or as one of a palette with
/// transparency.
std::vector<std::uint8_t> pngOfStraightPixels(bool asPalette) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = 4;
    header.height = 2;
    std::vector<std::uint8_t> pixels, palette;
    for (std::size_t i = 0; i < kStraightPixels.size(); ++i) {
        // As RGBA, the 32 colour bytes are the pixels. As a palette they become its eight entries,
        // and the pixels are the indices 0 to 7.
        const auto& [r, g, b, a] = kStraightPixels[i];
        (asPalette ? palette : pixels).insert((asPalette ? palette : pixels).end(), {r, g, b, a});
        if (asPalette) pixels.push_back(static_cast<std::uint8_t>(i));
    }
    header.format = asPalette ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGBA;
    header.colormap_entries = asPalette ? kStraightPixels.size() : 0;
    png_alloc_size_t size = 0;
    // Without memory to write to, this call only finds the size needed. The second call writes,
    // and sets the size to the bytes used.
    png_image_write_to_memory(&header, nullptr, &size, 0, pixels.data(), 0, palette.data());
    std::vector<std::uint8_t> png(size);
    EXPECT_NE(png_image_write_to_memory(&header, png.data(), &size, 0, pixels.data(), 0, palette.data()), 0);
    png.resize(size);
    return png;
}

/// The same pixels as an interlaced PNG of eight-bit RGBA.
std::vector<std::uint8_t> interlacedPngOfStraightPixels() {
    std::vector<std::uint8_t> png;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    png_set_write_fn(
        writer, &png,
        [](png_structp to, png_bytep data, png_size_t size) {
            auto& out = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(to));
            out.insert(out.end(), data, data + size);
        },
        nullptr);
    png_set_IHDR(writer, info, 4, 2, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer, info);
    // An interlaced picture is written in several passes. png_write_image() goes over the same
    // rows for each, so `pixels` has to stay unchanged until it returns.
    png_set_interlace_handling(writer);
    std::vector<std::uint8_t> pixels;
    for (const auto& [r, g, b, a] : kStraightPixels)
        pixels.insert(pixels.end(), {r, g, b, a});
    // Taken only after the last insert, which could have moved the bytes. A row is four pixels of
    // four bytes, so the second starts at byte 16.
    std::array<png_bytep, 2> rows{pixels.data(), pixels.data() + 4 * 4};
    png_write_image(writer, rows.data());
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    return png;
}

TEST(PictureDecoder, AnRgbaPngDecodesAsAnyOtherKindOfPng) {
    // The common kind is read by a way of its own; a palette still goes the general way.
    const std::optional<Image> rgba = Image::decode(pngOfStraightPixels(false));
    const std::optional<Image> palette = Image::decode(pngOfStraightPixels(true));
    const std::optional<Image> interlaced = Image::decode(interlacedPngOfStraightPixels());
    ASSERT_TRUE(rgba && palette && interlaced);
    EXPECT_EQ(interlaced->rgba, rgba->rgba);
    EXPECT_EQ(rgba->width, 4);
    EXPECT_EQ(rgba->height, 2);
    EXPECT_EQ(rgba->rgba, palette->rgba);
    // Pixels 0, 6 and 7 get compared, having alpha 0 or 255. Premultiplying turns the first into
    // four zeros and leaves the other two as they are.
    for (std::size_t i = 0; i < kStraightPixels.size(); ++i) {
        const std::uint8_t a = kStraightPixels[i].a;
        if (a != 0 && a != 255) continue;  // rounded by the premultiplying, which is not this test's
        EXPECT_EQ(filledImage(1, 1, kStraightPixels[i]).rgba,
                  std::vector(rgba->rgba.begin() + 4 * i, rgba->rgba.begin() + 4 * i + 4))
            << i;
    }
}

TEST(PictureDecoder, AnRgbaPngThatIsCutOrSpoiltFailsAsBefore) {
    auto png = pngOfStraightPixels(false);
    // Copied before the byte below is spoilt, so that each of the two has a single fault. The view
    // over `png` holds no bytes of its own and serves to find the chunk.
    std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    const std::string_view text(reinterpret_cast<const char*>(png.data()), png.size());
    png[text.find("IDAT") + 4] ^= 0xff;  // the first byte of the compressed pixels
    EXPECT_FALSE(Image::decode(cut));
    EXPECT_FALSE(Image::decode(png));
}

class PicturesFromFiles : public support::EngineTest {
protected:
    /// The picture as a file, shown at half its size in the middle of the screen, loaded ahead of its use.
    void showAhead(const std::string& name, const std::vector<std::uint8_t>& png) {
        writable().write(name, std::string(png.begin(), png.end()));
        Sprite* sprite = nullptr;
        {
            // Loads made while this stands count as ahead of use. It ends before the sprite is
            // placed and drawn.
            const TextureCache::AheadOfUse ahead;
            sprite = show(Sprite::create(name));
        }
        placeInTheMiddle(*sprite);
    }
    static void placeInTheMiddle(Sprite& sprite) {
        sprite.setScale(0.5F);
        sprite.setPosition(320, 480);
    }
    // Of a picture 700 high, so placed.
    Color nearItsTop() { return pixel(320, 480 + 170); }
    // At half size the 700 rows cover 350 points, from 305 to 655. The two places looked at are
    // 650 and 310, five points inside the edges. That is about ten rows into the picture, well
    // within the 87 rows of a plain stripe.
    Color nearItsBottom() { return pixel(320, 480 - 170); }
};

TEST_F(PicturesFromFiles, ArriveInTimeForTheFirstFrameThatDrawsThem) {
    const auto png = pngOf(640, 960);
    writable().write("big.png", std::string(png.begin(), png.end()));
    auto* sprite = show(Sprite::create("big.png"));
    EXPECT_EQ(sprite->getContentSize(), (Size{640, 960})) << "known before the pixels are";
    sprite->setPosition(320, 480);
    EXPECT_TRUE(support::looksLike(pixel(320, 480), {255, 128, 0}));
}

TEST_F(PicturesFromFiles, GoToTheCardBeforeTheyAreDrawnOneAFrameWhenLarge) {
    std::vector<Texture*> loaded;
    for (const char* name : {"first.png", "second.png"}) {
        const auto png = pngOf(640, 960);  // more than a frame sends ahead
        writable().write(name, std::string(png.begin(), png.end()));
        loaded.push_back(TextureCache::shared().load(name));
    }
    // Both have to be decoded first. Otherwise a count of one after the first frame could mean
    // only that the second picture was not ready.
    while (!loaded[0]->isDecoded() || !loaded[1]->isDecoded())
        std::this_thread::yield();
    const auto onTheCard = [&loaded] { return std::ranges::count_if(loaded, &Texture::isOnTheCard); };
    EXPECT_EQ(onTheCard(), 0) << "nothing is sent before a frame";
    draw();
    EXPECT_EQ(onTheCard(), 1);
    draw();
    EXPECT_EQ(onTheCard(), 2);
}

TEST_F(PicturesFromFiles, APictureThatFailsLateIsLoggedAndDrawsNothing) {
    auto png = pngOf(64, 64);
    png[png.size() / 2] ^= 0xff;  // inside the compressed pixels, where only decoding finds it
    writable().write("spoilt.png", std::string(png.begin(), png.end()));
    expectError("spoilt.png");
    // The layer behind tells a sprite that draws nothing from one that draws black.
    show(make<ColorLayer>(ColorAlpha{0, 0, 255, 255}));
    show(Sprite::create("spoilt.png"))->setPosition(320, 480);
    EXPECT_TRUE(support::looksLike(pixel(320, 480), {0, 0, 255}));
}

// Pictures in bands.

constexpr ColorAlpha kGreen{0, 200, 60, 255};

/// Orange rows at the top, green at the bottom and, between, pixels of every colour and alpha that compress
/// poorly, so that the compressed rows spread over the file.
Image stripedImage(int width, int height) {
    Image image = filledImage(width, height, kOrange);
    const int stripe = height / 8;
    // A fixed start gives the same picture in each run, so a test that spoils a byte at a given
    // place keeps hitting the same rows.
    std::uint32_t noise = 12345;
    for (int y = stripe; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel =
                &image.rgba[(static_cast<std::size_t>(y) * width + x) * Image::kBytesPerPixel];
            if (y >= height - stripe) {
                std::copy_n(filledImage(1, 1, kGreen).rgba.begin(), Image::kBytesPerPixel, pixel);
                continue;
            }
            // The unsigned product wraps at 32 bits, which is well defined. Alpha is taken from
            // the top byte, as the low bits of such a sequence repeat soonest.
            noise = noise * 1664525 + 1013904223;
            const auto alpha = static_cast<std::uint8_t>(noise >> 24);
            // The remainder keeps each channel at or below alpha: alpha 0 gives only 0, while
            // alpha 255 divides by 256 and so keeps the byte as it is.
            for (int channel = 0; channel < 3; ++channel)  // premultiplied
                pixel[channel] = static_cast<std::uint8_t>((noise >> (8 * channel)) % (alpha + 1U));
            pixel[3] = alpha;
        }
    }
    return image;
}

/// Larger than a few bands, with a short last band.
constexpr int kBandedWidth = 300;
// Seven full bands and five rows over, so eight bands in all.
constexpr int kBandedHeight = 7 * PictureBands::rowsPerBand(kBandedWidth) + 5;

std::size_t bandBytes(int width) {
    return static_cast<std::size_t>(PictureBands::rowsPerBand(width)) * width * Image::kBytesPerPixel;
}

// PngRows::open() empties the vector it accepts, so the picture comes by value and the caller
// keeps its own. The result is null when open() refuses the bytes.
std::shared_ptr<PictureBands> bandsOf(PictureDecoder& decoder, std::vector<std::uint8_t> png) {
    auto rows = PngRows::open(png);
    return rows ? decoder.decodeInBands(std::move(rows), "banded.png") : nullptr;
}

TEST(PictureDecoderInBands, GivesThePixelsOfAWholeDecodeBandByBandFromTheTop) {
    const auto png = stripedImage(kBandedWidth, kBandedHeight).encodePng();
    PictureDecoder decoder;
    const auto bands = bandsOf(decoder, png);
    ASSERT_TRUE(bands);
    std::vector<std::uint8_t> joined;
    int bandCount = 0;
    while (std::optional<PictureBands::Band> band = bands->next()) {
        // The byte offset of the band's first row has to equal what is joined so far, so a gap, an
        // overlap or a band out of order shows at once.
        EXPECT_EQ(band->firstRow * kBandedWidth * Image::kBytesPerPixel, std::ssize(joined));
        EXPECT_EQ(band->pixels.width, kBandedWidth);
        EXPECT_EQ(band->pixels.height, bandCount < 7 ? PictureBands::rowsPerBand(kBandedWidth) : 5);
        joined.insert(joined.end(), band->pixels.rgba.begin(), band->pixels.rgba.end());
        ++bandCount;
    }
    EXPECT_EQ(bandCount, 8);
    EXPECT_TRUE(bands->isDone());
    EXPECT_FALSE(bands->hasFailed());
    EXPECT_EQ(joined, Image::decode(png)->rgba);
}

TEST(PictureDecoderInBands, KeepsOnlyAFewBandsDecodedAheadOfTheirTaker) {
    const auto png = stripedImage(kBandedWidth, kBandedHeight).encodePng();
    const std::size_t fullBand = bandBytes(kBandedWidth);
    PictureDecoder decoder;
    const auto bands = bandsOf(decoder, png);
    ASSERT_TRUE(bands);
    for (int taken = 0; taken < 3; ++taken) {
        // The worker is idle once enough bands wait, so the bytes are steady when counted, and
        // taking a band makes room for another. Only two are gone at the last count, so the short
        // final band is not yet among those waiting.
        bands->waitUntilIdle();
        EXPECT_EQ(bands->waitingBytes(), PictureBands::kBandsAhead * fullBand) << taken;
        ASSERT_TRUE(bands->next());
    }
    bands->abandon();
    bands->waitUntilIdle();
    EXPECT_EQ(bands->waitingBytes(), 0U) << "let go of once nothing more is wanted";
}

TEST(PictureDecoderInBands, KeepTheBandsDecodedBeforeAFailureToTheLast) {
    auto png = stripedImage(kBandedWidth, kBandedHeight).encodePng();
    png[png.size() / 2] ^= 0xff;  // among the compressed rows of a middle band
    PictureDecoder decoder;
    const auto bands = bandsOf(decoder, png);
    ASSERT_TRUE(bands);
    int rows = 0;
    // Each turn takes one band and then lets the worker settle, so the failure is noticed while
    // good bands still wait. Without that wait the loop could ask for a band after the last good
    // one and get none.
    while (!bands->hasFailed()) {
        const auto band = bands->next();
        ASSERT_TRUE(band);
        rows += band->pixels.height;
        bands->waitUntilIdle();
    }
    ASSERT_GT(bands->waitingBytes(), 0U) << "the failure came in the first band";
    EXPECT_FALSE(bands->isDone()) << "good bands still wait";
    while (const auto band = bands->next())
        rows += band->pixels.height;
    EXPECT_TRUE(bands->isDone());
    EXPECT_GT(rows, PictureBands::rowsPerBand(kBandedWidth));
    EXPECT_LT(rows, kBandedHeight);
}

TEST(PictureDecoderInBands, AreReadOnlyFromTheKindOfPngThatThePackageHoldsWhichTheyThenTake) {
    auto rgba = pngOfStraightPixels(false);
    EXPECT_TRUE(PngRows::open(rgba));
    EXPECT_TRUE(rgba.empty()) << "taken";
    const auto palette = pngOfStraightPixels(true);
    // The twenty bytes of the cut header hold the signature, the head of the first chunk and the
    // width, but not the height.
    const std::vector<std::pair<std::vector<std::uint8_t>, const char*>> others{
        {palette, "a palette"},
        {interlacedPngOfStraightPixels(), "interlaced"},
        {{palette.begin(), palette.begin() + 20}, "a header cut short"},
        {{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}, "not a picture"}};
    for (const auto& [bytes, what] : others) {
        // open() can change the vector it is given, so it gets a copy to hold against the bytes it
        // was made from.
        auto left = bytes;
        EXPECT_FALSE(PngRows::open(left)) << what;
        EXPECT_EQ(left, bytes) << what << ": left as they were";
    }
}

TEST_F(PicturesFromFiles, ALargeOneLoadedAheadOfUseGoesToTheCardABandAtATimeOverTheFrames) {
    const auto png = stripedImage(1000, 700).encodePng();
    // The picture makes 2,800,000 bytes of pixels. Should the limit for bands rise above that,
    // this says so before the checks on bands fail for want of any.
    ASSERT_GE(1000U * 700 * Image::kBytesPerPixel, TextureCache::kBandedPixelBytes);
    writable().write("ahead.png", std::string(png.begin(), png.end()));
    Texture* texture = nullptr;
    {
        const TextureCache::AheadOfUse ahead;
        texture = TextureCache::shared().load("ahead.png");
    }
    ASSERT_TRUE(texture && texture->isInBands());
    int frames = 0;
    // The bound makes a texture that does not arrive fail the check below rather than hang the
    // test.
    for (; !texture->isOnTheCard() && frames < 100; ++frames) {
        // Lets the worker get as far ahead as it may, so the bytes are counted when the most are
        // waiting.
        texture->waitForBandsAhead();
        EXPECT_LE(TextureCache::shared().waitingPixelBytes(), PictureBands::kBandsAhead * bandBytes(1000))
            << "the whole picture decoded at once, beside its copy on the card";
        draw();
    }
    EXPECT_GT(frames, 1);
    EXPECT_TRUE(texture->isOnTheCard());

    placeInTheMiddle(*show(Sprite::create(texture)));
    EXPECT_TRUE(support::looksLike(nearItsTop(), {255, 128, 0}));
    EXPECT_TRUE(support::looksLike(nearItsBottom(), {0, 200, 60}));

    // One let go of while its bands are under way stops its worker.
    writable().write("dropped.png", std::string(png.begin(), png.end()));
    {
        const TextureCache::AheadOfUse ahead;
        ASSERT_TRUE(TextureCache::shared().load("dropped.png")->isInBands());
    }
    TextureCache::shared().remove("dropped.png");
    draw();
}

TEST_F(PicturesFromFiles, ALargeOneLoadedAheadOfUseIsWholeWhenDrawnAtOnce) {
    // No frame is drawn between the load and the look, so the first one has to bring in all the
    // bands; the bottom stripe is in the last of them.
    showAhead("soon.png", stripedImage(1000, 700).encodePng());
    EXPECT_TRUE(support::looksLike(nearItsTop(), {255, 128, 0}));
    EXPECT_TRUE(support::looksLike(nearItsBottom(), {0, 200, 60}));
}

TEST_F(PicturesFromFiles, ALargeOneLoadedAheadThatFailsMidwayKeepsItsTopAndIsClearBelow) {
    auto png = stripedImage(1000, 700).encodePng();
    // The plain stripes compress to almost nothing, so nine tenths of the file is about nine
    // tenths through the noisy rows 87 to 612, near row 560. The orange top is decoded by then.
    // The green, which begins at row 613, is not reached, and the blue layer shows there.
    png[png.size() * 9 / 10] ^= 0xff;  // among the last of the compressed rows
    expectError("spoilt.png");
    show(make<ColorLayer>(ColorAlpha{0, 0, 255, 255}));
    showAhead("spoilt.png", png);
    EXPECT_TRUE(support::looksLike(nearItsTop(), {255, 128, 0}));
    EXPECT_TRUE(support::looksLike(nearItsBottom(), {0, 0, 255}));
}

}  // namespace
