/*
 * Runs the game in an SDL window and checks that input sent through the Harness reaches the Stage
 * and that the window shows what a fresh Renderer draws. The listeners write to one shared list: a
 * press as its key code, a release as the negative code, a loss of focus as 0. inAWindow() has to
 * be evaluated before the Harness is built, because SDL reads the driver's name from the
 * environment when video starts.
 */
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/render/Renderer.h"
#include "playtest/Harness.h"
#include "support/ScratchFolder.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace thornvale;

namespace {

// Global because the listeners are plain functions. Nothing clears it, so a second test in the
// same process that used it would find the earlier entries.
std::vector<int> heard;

void notePress(const Event& event)
{
    heard.push_back(event.keyCode);
}

void noteRelease(const Event& event)
{
    heard.push_back(-event.keyCode);
}

void noteFocusLost()
{
    heard.push_back(0);
}

/// A real window that no display shows.
Harness::Options inAWindow()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return {.window = true};
}

Image pictureIn(const std::filesystem::path& file)
{
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()),
                                                                          &SDL_FreeSurface);
    // Conversion to one 32-bit format lets the pixels be compared as plain numbers, whatever
    // format the file was loaded in.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
    Image image{surface->w, surface->h, {}};
    const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
    // At four bytes a pixel the rows follow each other without padding, so the picture can be
    // copied as one block.
    image.pixels.assign(pixels, pixels + std::size_t(surface->w) * surface->h);
    return image;
}

} // namespace

TEST(PlayInAWindow, EveryKeyTheGameKnowsArrivesAsItWasSent)
{
    Harness game(inAWindow());
    Stage::instance().listen(Event::KEY_DOWN, &notePress);
    Stage::instance().listen(Event::KEY_UP, &noteRelease);
    Stage::instance().listen(Event::DEACTIVATE, &noteFocusLost);

    std::vector<int> codes{8, 9, 13, 16, 17, 18, 27, 32, 37, 38, 39, 40, 107, 109};
    for (int code = '0'; code <= '9'; ++code)
        codes.push_back(code);
    for (int code = 'A'; code <= 'Z'; ++code)
        codes.push_back(code);
    std::vector<int> expected;
    for (const int code : codes) {
        game.key(code, true);
        game.key(code, false);
        expected.insert(expected.end(), {code, -code});
    }
    // Any other key stands for all that the game has no use for.
    game.key(200, true);
    // Losing the focus lets go of it first.
    game.focus(false);
    // The unknown code 200 arrives as 255. Its release, -255, comes from the loss of focus, and
    // the 0 is that loss itself.
    expected.insert(expected.end(), {255, -255, 0});
    EXPECT_EQ(heard, expected);
}

TEST(PlayInAWindow, ClicksLandWhereTheyWereAimedAndTheWindowShowsTheStage)
{
    Harness game(inAWindow());
    game.step(30);
    ASSERT_TRUE(game.click("PLAY"));
    ASSERT_TRUE(game.stepUntil([&] { return game.shows("map"); }, 300)) << game.state();

    // Gives the map time to settle, as the window's picture and the fresh one are drawn at
    // different moments.
    game.step(60);
    const ScratchFolder folder;
    game.shot(folder.path() / "window.png");
    const Image shown = pictureIn(folder.path() / "window.png");
    const Image drawn = Renderer(1).picture();
    ASSERT_EQ(shown.width, Stage::WIDTH);
    ASSERT_EQ(shown.height, Stage::HEIGHT);
    // A renderer that has drawn the frames before keeps some rasters of things that were growing.
    const auto unlike = [](std::uint32_t one, std::uint32_t other) {
        // Goes through blue, green and red and leaves out alpha in the top byte. A channel may be
        // off by 24: 0x80 against 0x98 still passes, against 0x99 it does not.
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(int(one >> shift & 0xff) - int(other >> shift & 0xff)) > 24)
                return true;
        return false;
    };
    int differ = 0;
    for (std::size_t pixel = 0; pixel < shown.pixels.size(); ++pixel)
        differ += unlike(shown.pixels[pixel], drawn.pixels[pixel]);
    // Counts pixels, not channels, so one pixel adds at most 1.
    EXPECT_LT(differ, 100);
}
