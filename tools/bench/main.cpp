// Measures what a frame costs in fixed scenes (docs/tools.md).

#include "module/Main.h"
#include "module/game/Game.h"
#include "module/system/ZonesStats.h"
#include "platform/core/FatalError.h"
#include "platform/host/Input.h"
#include "platform/library/Library.h"
#include "platform/render/Renderer.h"
#include "playtest/Harness.h"
#include "playtest/autopilot/Autopilot.h"
#include "playtest/autopilot/Fork.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <numeric>

using namespace thornvale;

namespace {

/// The autopilot's moves, found beforehand so that its search is not measured.
struct Moves {
    // Only the first `count` entries are moves.
    std::array<Held, 600> held;
    std::size_t count;
};

// A scene is first reached and then played, by its own function or by the rehearsed moves. Only
// the frames of the second part enter the figures.
struct Scene {
    std::string_view name;
    /// Drawn, but not measured.
    void (*reach)(Harness& game);
    /// Null for a run, which the autopilot plays.
    void (*play)(Harness& game);
};

// Times are in milliseconds. `logic` is the mean part of a frame that passes before drawing
// begins, and `start` is the time to set up the harness, the renderer and its picture.
struct Figures {
    double mean, p99, max, logic, start, peakMegabytes;
};

void openMap(Harness& game)
{
    game.step(60);
    game.click("PLAY");
    game.step(60);
}

void pointAtEverything(Harness& game)
{
    game.step(30);
    // The buttons are listed once, before the pointer moves. Five of them make a scene of 30 + 5 *
    // 12 = 90 frames.
    for (const Point place : game.buttons()) {
        Input::mouseMove(place);
        game.step(12);
    }
}

/// Up to the end of the fade from black, behind which a run's first sight is drawn.
void startRun(Harness& game, Harness::Mode mode, int number)
{
    game.learnSkillsOf(10);
    game.start(mode, number);
    game.step(2);
}

constexpr Scene SCENES[] = {
    {"map", openMap, pointAtEverything},
    {"skins",
     [](Harness& game) {
         openMap(game);
         if (!game.click("SKINS"))
             throw FatalError("the skins panel cannot be opened");
         game.step(30);
     },
     pointAtEverything},
    {"town", [](Harness& game) { startRun(game, Harness::Mode::zone, 8); }, nullptr},
    {"arena", [](Harness& game) { startRun(game, Harness::Mode::arena, 5); }, nullptr},
    {"result",
     [](Harness& game) {
         startRun(game, Harness::Mode::zone, 1);
         game.step(90);
         // Missions are passed as 0 to 2 but prisoners as 1 to 3.
         for (int index = 0; index < 3; ++index) {
             ZonesStats::completeMission(index);
             ZonesStats::completePrisoner(index + 1);
         }
         Main::game().win();
         game.step(30);
     },
     [](Harness& game) { game.step(600); }},
};

double milliseconds()
{
    // The steady clock is not affected by changes to the system time, but only differences between
    // two readings mean anything.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Moves rehearse(const Scene& scene)
{
    Harness game;
    scene.reach(game);
    Moves moves{};
    // The limit is in frames, enough for 600 moves. It has to match the array, as the copy below
    // does not check for room.
    const std::vector<Held> made = autopilot(game, moves.held.size() * Controls::FRAMES_A_MOVE);
    moves.count = std::ranges::copy(made, moves.held.begin()).out - moves.held.begin();
    return moves;
}

Figures measure(const Scene& scene, double scale, const Moves& moves)
{
    Figures figures{};
    double last = milliseconds();
    Harness game;
    Renderer renderer(scale, Renderer::Pace::live);
    Image picture = renderer.picture();
    figures.start = milliseconds() - last;

    // The window does this in the spare time of the title screen.
    Library::check();

    std::vector<double> times;
    // Runs after each frame's logic. If the last frame ended at 100 and this starts at 102 and has
    // drawn by 109, logic gains 2 and the frame counts as 9. Resetting `last` at the end makes the
    // next frame start there.
    game.afterFrame = [&] {
        figures.logic += milliseconds() - last;
        renderer.drawStage(Renderer::targetOf(picture));
        times.push_back(milliseconds() - last);
        last = milliseconds();
    };
    scene.reach(game);
    // Reaching the scene went through the same hook, so its frames are dropped here, together with
    // the time that the library check added to the first of them.
    times.clear();
    figures.logic = 0;
    if (scene.play)
        scene.play(game);
    // A scene with its own `play` comes with a count of 0, so the loop does nothing for it.
    Controls controls(game);
    for (std::size_t index = 0; index < moves.count; ++index)
        controls.play(moves.held[index]);

    // The two figures below rely on this order. Of 200 frames the p99 is the entry at 198, the
    // second slowest, and the maximum is the last entry.
    std::ranges::sort(times);
    const auto count = static_cast<double>(times.size());
    figures.mean = std::reduce(times.begin(), times.end()) / count;
    figures.p99 = times[times.size() * 99 / 100];
    figures.max = times.back();
    figures.logic /= count;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    figures.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> chosen(argv + 1, argv + argc);
    for (const Scene& scene : SCENES) {
        // Without arguments every scene is measured, otherwise only those named.
        if (!chosen.empty() && std::ranges::count(chosen, scene.name) == 0)
            continue;
        // Rehearsed once per scene, outside the loop over the widths, so that both widths play the
        // same moves and their figures can be compared.
        const std::optional<Moves> moves =
            scene.play ? Moves{} : Fork<Moves>().run([&] { return rehearse(scene); });
        for (const int width : {800, 1440}) {
            // The factor 1.0 keeps the scale from being an integer division. A rehearsal without a
            // result makes `value` throw instead of letting a run without moves be measured.
            const auto figures = Fork<Figures>().run(
                [&] { return measure(scene, 1.0 * width / Stage::WIDTH, moves.value()); });
            if (!figures)
                return 1;
            fmt::print(R"({{"scene":"{}","width":{},"mean_ms":{:.2f},"p99_ms":{:.2f},"max_ms":{:.2f},)"
                       R"("logic_ms":{:.3f},"start_ms":{:.0f},"peak_mb":{:.0f}}})"
                       "\n",
                       scene.name, width, figures->mean, figures->p99, figures->max, figures->logic,
                       figures->start, figures->peakMegabytes);
            // Without the flush, a finished line could stay in the buffer while the next
            // measurement runs.
            std::fflush(stdout);
        }
    }
    return 0;
}
