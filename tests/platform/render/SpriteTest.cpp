#include "platform/render/Sprite.h"
#include "platform/render/Resample.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace thornvale;

namespace {

constexpr std::uint32_t BACKDROP = 0xff204060;

/// A raster at the origin with a soft diagonal ramp, opaque or half covered.
Raster ramp(int size, bool opaque)
{
    Raster raster({0, 0, 1.0 * size, 1.0 * size}, {1, 1});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const auto level = static_cast<std::uint32_t>((x + y) * 255 / (2 * size - 2));
            const std::uint32_t alpha = opaque || (x + y) % 3 != 0 ? 0xff : 0x80;
            const std::uint32_t red = level * alpha / 255, blue = (255 - level) * alpha / 255;
            raster.image.pixels[y * size + x] = alpha << 24 | red << 16 | blue;
        }
    raster.trim();
    return raster;
}

Image backdrop()
{
    return {64, 64, std::vector<std::uint32_t>(std::size_t{64} * 64, BACKDROP)};
}

int channelDifference(std::uint32_t one, std::uint32_t other)
{
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(
            most, std::abs(static_cast<int>(one >> shift & 0xff) - static_cast<int>(other >> shift & 0xff)));
    return most;
}

} // namespace

TEST(SpriteTest, AnUprightTranslucentSpriteLooksAsIfResampled)
{
    const Raster raster = ramp(40, false);
    const Matrix matrix{.a = 0.99, .d = 0.97, .tx = 7.3, .ty = 5.6};
    Image painted = backdrop(), resampled = backdrop();

    paintSprites(surfaceOf(painted), std::vector{Sprite{.raster = &raster, .matrix = matrix, .alpha = 0.45}},
                 {}, true);
    resample(raster.image, matrix, 0.45,
             {resampled.pixels.data(), resampled.width, resampled.height, resampled.width});

    int most = 0;
    for (std::size_t index = 0; index < painted.pixels.size(); ++index)
        most = std::max(most, channelDifference(painted.pixels[index], resampled.pixels[index]));
    EXPECT_LE(most, 4) << "no more than rounding apart";
    EXPECT_NE(painted.pixels[20 * 64 + 20], BACKDROP);
}

TEST(SpriteTest, AnOpaqueSpriteCopiedInPlaceLeavesTheRestAlone)
{
    const Raster raster = ramp(10, true);
    ASSERT_TRUE(raster.opaque);
    Image painted = backdrop();

    paintSprites(surfaceOf(painted), std::vector{Sprite{.raster = &raster, .matrix = {.tx = 20, .ty = 30}}},
                 {}, true);

    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool inside = x >= 20 && x < 30 && y >= 30 && y < 40;
            const std::uint32_t expected = inside ? raster.image.pixels[(y - 30) * 10 + x - 20] : BACKDROP;
            ASSERT_EQ(painted.pixels[y * 64 + x], expected) << x << ", " << y;
        }
}
