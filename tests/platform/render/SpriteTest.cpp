#include "platform/render/Sprite.h"
#include "platform/core/Crew.h"
#include "platform/render/Coverage.h"
#include "platform/render/Resample.h"

#include <gtest/gtest.h>

#include <atomic>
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

/// Mostly clear, with ink that begins in the middle of rows: a solid bar, translucent dots with short gaps
/// between them and a lone faint pixel; then a solid block, one with a translucent pixel, and one whose
/// first row is wider than the rest.
Raster marks()
{
    constexpr int WIDTH = 48, HEIGHT = 56;
    Raster raster({0, 0, WIDTH, HEIGHT}, {1, 1});
    const auto set = [&](int x, int y, std::uint32_t pixel) { raster.image.pixels[y * WIDTH + x] = pixel; };
    for (int y = 10; y < 20; ++y)
        for (int x = 19 + y % 3; x < 45; ++x)
            set(x, y, x == 30 ? 0xc0600000 : 0xff000000 | static_cast<std::uint32_t>(x * 5) << 8 | 0x40);
    for (int y = 26; y < 30; ++y)
        for (int x = 3; x < 40; x += 5)
            set(x + y % 2, y, 0x80404000 | static_cast<std::uint32_t>(y));
    set(46, 22, 0x10101010);
    for (int y = 32; y < HEIGHT; ++y)
        for (int x = y == 48 ? 6 : 8; x < 40; ++x)
            set(x, y, 0xff000000 | static_cast<std::uint32_t>(x * 6) << 16 | static_cast<std::uint32_t>(y));
    set(20, 41, 0x80202020);
    return raster;
}

/// A backdrop with a different colour in every pixel, so that a wrong blend shows.
Image pattern()
{
    Image image{64, 64, std::vector<std::uint32_t>(std::size_t{64} * 64)};
    for (std::uint32_t y = 0; y < 64; ++y)
        for (std::uint32_t x = 0; x < 64; ++x)
            image.pixels[y * 64 + x] = 0xff000000 | x * 4 << 16 | y * 4 << 8 | (x + y) * 2;
    return image;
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

TEST(SpriteTest, ASpritePaintedAgainLooksAsItDidTheFirstTime)
{
    // From the second time on, what is found of a raster's ink lets painting leap the clear parts.
    const struct {
        const char* name;
        Matrix matrix;
    } cases[] = {
        {"in place", {.tx = 9, .ty = 4}},
        {"over the edges", {.tx = -21, .ty = 30}},
        {"turned", Matrix{.tx = 30, .ty = 2} * Matrix{0.8, 0.6, -0.6, 0.8}},
        {"mirrored and shrunk", {.a = -0.9, .d = 0.7, .tx = 50.5, .ty = 3.25}},
        {"turned and mirrored", Matrix{.tx = 20, .ty = 5} * Matrix{0.6, -0.8, 0.8, 0.6} * Matrix{.a = -1}},
    };
    for (const auto& [name, matrix] : cases) {
        const Raster raster = marks();
        const std::vector sprites{Sprite{.raster = &raster, .matrix = matrix}};
        Image first = pattern(), again = pattern();
        paintSprites(surfaceOf(first), sprites, {}, true);
        paintSprites(surfaceOf(again), sprites, {}, true);
        ASSERT_TRUE(raster.bands() || raster.ink()) << name << ": the second painting knew where the ink is";
        ASSERT_TRUE(InkMap(raster.image).sparse());

        const Image plain = pattern();
        int painted = 0;
        for (std::size_t index = 0; index < first.pixels.size(); ++index) {
            ASSERT_EQ(first.pixels[index], again.pixels[index])
                << name << " at " << index % 64 << ", " << index / 64;
            painted += first.pixels[index] != plain.pixels[index];
        }
        EXPECT_GT(painted, 150) << name;
    }
}

TEST(SpriteTest, WhatSolidGroundHidesIsLeftUnpaintedAndTheFrameIsTheSame)
{
    const auto filled = [](int width, int height, std::uint32_t alpha) {
        Raster raster({0, 0, 1.0 * width, 1.0 * height}, {1, 1});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const auto level = static_cast<std::uint32_t>((x * 3 + y * 2) % 256) * alpha / 255;
                raster.image.pixels[y * width + x] = alpha << 24 | level << 16 | (alpha - level);
            }
        return raster;
    };
    // A sky, a translucent haze, ground in two pieces that meet only lower down, two blocks with a gap
    // between them, and a translucent mist over the ground.
    const Raster sky = filled(64, 64, 0xff), haze = filled(64, 64, 0x80), left = filled(30, 20, 0xff),
                 right = filled(34, 20, 0xff), block = filled(20, 10, 0xff), mist = filled(64, 12, 0x60);
    const std::vector sprites{
        Sprite{.raster = &sky, .matrix = {}},
        Sprite{.raster = &haze, .matrix = {}},
        Sprite{.raster = &left, .matrix = {.tx = 0, .ty = 40}},
        Sprite{.raster = &right, .matrix = {.tx = 30, .ty = 44}},
        Sprite{.raster = &block, .matrix = {.tx = 0, .ty = 20}},
        Sprite{.raster = &block, .matrix = {.tx = 44, .ty = 20}},
        Sprite{.raster = &mist, .matrix = {.tx = 0, .ty = 50}},
    };
    Image first = pattern(), again = pattern();
    paintSprites(surfaceOf(first), sprites, {}, true);
    paintSprites(surfaceOf(again), sprites, {}, true);
    ASSERT_TRUE(sky.bands() && haze.bands() && left.bands());
    for (std::size_t index = 0; index < first.pixels.size(); ++index)
        ASSERT_EQ(first.pixels[index], again.pixels[index]) << index % 64 << ", " << index / 64;
}

TEST(SpriteTest, RowsPaintedOnSeveralThreadsGiveTheFrameOfOne)
{
    // Every kind of painting, each crossing the borders between the threads' rows: ground in place, a
    // turned sprite, a mirrored one, a translucent fill between pixels and a sprite partly off the target.
    // Painted twice, the second time with what was found of the rasters' ink.
    const Raster ground = marks(), turned = marks(), plain = ramp(20, false), solid = ramp(30, true);
    std::vector sprites{
        Sprite{.raster = &solid, .matrix = {.tx = 4, .ty = 14}},
        Sprite{.raster = &ground, .matrix = {.tx = 10, .ty = 3}},
        Sprite{.raster = &turned, .matrix = Matrix{.tx = 30, .ty = 1} * Matrix{0.8, 0.6, -0.6, 0.8}},
        Sprite{.raster = &plain, .matrix = {.a = -1.1, .d = 0.9, .tx = 60.5, .ty = 40.3}},
        Sprite{.matrix = {}, .alpha = 0.5, .box = {5.5, 13.3, 40.2, 20.6}, .color = 0x80ff40},
        Sprite{.raster = &solid, .matrix = {.tx = 50, .ty = -10}},
    };
    const auto compare = [&](int most, const char* what) {
        for (const int helpers : {1, 2, 3}) {
            Crew crew(helpers);
            for (const char* painting : {"first", "second"}) {
                Image alone = pattern(), shared = pattern();
                paintSprites(surfaceOf(alone), sprites, {0, 1}, true);
                paintSprites(surfaceOf(shared), sprites, {0, 1}, true, &crew);
                for (std::size_t index = 0; index < alone.pixels.size(); ++index)
                    ASSERT_LE(channelDifference(alone.pixels[index], shared.pixels[index]), most)
                        << what << ", " << helpers << " helpers, " << painting << " painting, at "
                        << index % 64 << ", " << index / 64;
            }
        }
    };
    compare(0, "exactly");

    // Cairo steps its samples of a stretched image down from the top of what it paints, so where a sample
    // falls halfway between two rows it may weigh them a level apart.
    sprites.insert(
        sprites.begin() + 2,
        Sprite{.raster = &plain, .matrix = {.a = 1.7, .d = 2.3, .tx = 3.5, .ty = 6.25}, .alpha = 0.7});
    compare(1, "stretched");
}

TEST(SpriteTest, ACrewDoesEveryPartOnceInEveryRound)
{
    Crew crew(3);
    for (int round = 0; round < 200; ++round) {
        const int parts = 1 + round % 7;
        std::vector<std::atomic<int>> done(static_cast<std::size_t>(parts));
        crew.share(parts, [&](int part) { done[static_cast<std::size_t>(part)]++; });
        for (int part = 0; part < parts; ++part)
            ASSERT_EQ(done[static_cast<std::size_t>(part)], 1) << "round " << round << ", part " << part;
    }
}
