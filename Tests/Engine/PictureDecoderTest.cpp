#include <future>
#include <vector>

#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/PictureDecoder.h"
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
    for (int side = 1; side <= 40; ++side)
        results.push_back(decoder.decode(pngOf(side, 2 * side), "picture " + std::to_string(side)));
    for (int side = 1; side <= 40; ++side) {
        const std::optional<Image> image = results[side - 1].get();
        ASSERT_TRUE(image) << side;
        EXPECT_EQ(image->rgba, filledImage(side, 2 * side, kOrange).rgba) << side;
    }
}

class PicturesFromFiles : public support::EngineTest {};

TEST_F(PicturesFromFiles, ArriveInTimeForTheFirstFrameThatDrawsThem) {
    const auto png = pngOf(640, 960);
    writable().write("big.png", std::string(png.begin(), png.end()));
    auto* sprite = show(Sprite::create("big.png"));
    EXPECT_EQ(sprite->getContentSize(), (Size{640, 960})) << "known before the pixels are";
    sprite->setPosition(320, 480);
    EXPECT_TRUE(support::looksLike(pixel(320, 480), {255, 128, 0}));
}

TEST_F(PicturesFromFiles, APictureThatFailsLateIsLoggedAndDrawsNothing) {
    auto png = pngOf(64, 64);
    png[png.size() / 2] ^= 0xff;  // inside the compressed pixels, where only decoding finds it
    writable().write("spoilt.png", std::string(png.begin(), png.end()));
    expectError("spoilt.png");
    show(make<ColorLayer>(ColorAlpha{0, 0, 255, 255}));
    show(Sprite::create("spoilt.png"))->setPosition(320, 480);
    EXPECT_TRUE(support::looksLike(pixel(320, 480), {0, 0, 255}));
}

}  // namespace
