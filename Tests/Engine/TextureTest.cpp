/*
 * Checks when a renderer deletes the card's copy of a texture that nothing refers to any longer,
 * and how many bytes of pixels count as freed by uploads. The device draws nothing: it numbers
 * textures from 1 and logs the numbers it is told to delete, which the test of deletion compares.
 * uploadedTexture() makes a texture of 2 x 2 pixels and uploads it before handing over the
 * reference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Tests/Support/Picture.h"

using namespace engine;

namespace {

/// Hands out texture names and notes which were deleted; draws nothing.
class NamingDevice final : public GraphicsDevice {
public:
    std::vector<unsigned> deleted;

    int stencilBits() const override { return 0; }
    void beginFrame(const PixelRect&, float, float) override {}
    void clearStencil(unsigned, const PixelRect&) override {}
    void drawTriangles(const DrawState&, std::span<const DeviceVertex>,
                       std::span<const std::uint16_t>) override {}
    Image readPixels(const PixelRect&) override { return {}; }
    unsigned createTexture(const Image&) override { return ++lastName_; }
    unsigned createBlankTexture(int, int) override { return ++lastName_; }
    void writeTextureRows(unsigned, int, const Image&) override {}
    void setTextureSmooth(unsigned, bool) override {}
    void deleteTexture(unsigned texture) override { deleted.push_back(texture); }

private:
    unsigned lastName_ = 0;
};

Ref<Texture> uploadedTexture(Renderer& renderer) {
    auto texture = Ref<Texture>::adopt(new Texture(support::filledImage(2, 2, {0, 0, 255, 255})));
    renderer.upload(*texture);
    return texture;
}

TEST(Textures, LeaveTheCardAtOnceBetweenFramesAndOnlyAfterTheFrameWithinOne) {
    NamingDevice device;
    Renderer renderer(device);
    const PixelRect viewport{0, 0, 4, 4};
    const Size world{4, 4};

    Ref<Texture> between = uploadedTexture(renderer);
    between = nullptr;
    EXPECT_EQ(device.deleted, std::vector<unsigned>{1});

    Ref<Texture> within = uploadedTexture(renderer);
    renderer.beginFrame(viewport, world);
    // Let go while a frame is open, so name 2 has to wait. Ending that frame is not enough; the
    // deletion shows once the next frame has begun and ended.
    within = nullptr;
    renderer.endFrame();
    EXPECT_EQ(device.deleted, std::vector<unsigned>{1}) << "a draw call of that frame may still use it";
    renderer.beginFrame(viewport, world);
    renderer.endFrame();
    EXPECT_EQ(device.deleted, (std::vector<unsigned>{1, 2}));
}

TEST(Textures, CountThePixelsTheyLetGoOnTheirWayToTheCard) {
    NamingDevice device;
    Renderer renderer(device);
    // The count is static and outlives a test, so what earlier tests freed is taken off first.
    Texture::takeFreedPixelBytes();

    const Ref<Texture> square = uploadedTexture(renderer);
    const auto wide = Ref<Texture>::adopt(new Texture(support::filledImage(3, 1, {255, 0, 0, 255})));
    renderer.upload(*wide);
    renderer.upload(*wide);  // already on the card
    // 4 + 3 pixels. The second upload of the wide texture adds nothing, and taking the count sets
    // it back to zero.
    EXPECT_EQ(Texture::takeFreedPixelBytes(), (2 * 2 + 3 * 1) * Image::kBytesPerPixel);
    EXPECT_EQ(Texture::takeFreedPixelBytes(), 0U) << "counted once";
}

}  // namespace
