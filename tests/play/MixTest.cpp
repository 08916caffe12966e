/*
 * Measures what the mixer puts out while the game plays without a sound device, and checks the
 * balance of the mix. A Meter gathers samples through the afterFrame hook of the harness, first
 * over a minute of play, then over the music and each effect by itself. The effects are compared
 * with the music, so the music has to be measured first.
 */
#include "kit/sounds/SoundMax.h"
#include "module/Main.h"
#include "module/game/Game.h"
#include "module/system/Keys.h"
#include "module/system/Sounds.h"
#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "playtest/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace thornvale;

namespace {

/// The level of what the real mixer puts out, in dBFS.
class Meter {
public:
    // Asks for the sound of this many game frames, which keeps the mixer in step with the game.
    // Repeated calls add up.
    void listen(int frames)
    {
        for (const float sample : Audio::render(frames * Audio::LOOPBACK_RATE / Clock::FRAME_RATE)) {
            _peak = std::max(_peak, std::abs(double{sample}));
            _energy += sample * sample;
            ++_samples;
        }
    }

    // Full scale is 0 dB, and a highest sample of 0.5 gives about -6. The energy in rms is already
    // a square, hence 10 there instead of 20. Both need a call to listen first.
    double peak() const { return 20 * std::log10(_peak); }
    double rms() const { return 10 * std::log10(_energy / _samples); }

private:
    double _peak = 0;
    double _energy = 0;
    double _samples = 0;
};

} // namespace

TEST(Mix, AMinuteOfPlayNeverClipsAndItsEffectsStandClearOfTheMusic)
{
    Audio::useLoopback();
    Harness game;
    game.learnSkillsOf(10);

    Meter play;
    game.afterFrame = [&play] { play.listen(1); };
    while (Clock::frame() < 60 * Clock::FRAME_RATE) {
        // A run that has ended or is held by a pop-up would leave little to measure, so a new one
        // is started.
        if (!Main::game().running() || Main::game().gamePaused())
            game.start(Harness::Mode::zone, 5);
        for (const int key :
             {Keys::up(), Keys::right(), Keys::slide(), Keys::up(), Keys::proj(), Keys::left()})
            game.press(key, 10);
    }
    EXPECT_LT(play.peak(), -1);

    const auto alone = [&game](int frames, const Callback& start) {
        Main::game().end();
        // Plays out 300 frames into meters that are thrown away, so that the tail of earlier
        // sounds does not count.
        game.afterFrame = [] { Meter().listen(1); };
        game.step(300);
        Meter meter;
        game.afterFrame = [&meter] { meter.listen(1); };
        start();
        game.step(frames);
        // The hook refers to the local meter and must be gone before this returns.
        game.afterFrame = {};
        return meter;
    };
    const Meter music = alone(600, Sounds::playGameMusic);
    RecordProperty("play", std::to_string(play.peak()) + " peak, " + std::to_string(play.rms()) + " RMS");
    RecordProperty("music", std::to_string(music.peak()) + " peak, " + std::to_string(music.rms()) + " RMS");

    const std::pair<const char*, Callback> effects[] = {
        {"jump", [] { Sounds::JUMPS.random().read(0.12); }},
        {"blow", [] { Sounds::readProwlerAttack("a1"); }},
        {"hit", [] { Sounds::hitArmor().read(0.25); }},
        {"glimon", [] { Sounds::read(Sounds::ITEMS, "Glimon1"); }},
    };
    for (const auto& [name, start] : effects) {
        // Three frames catch the attack of the sound, which is what has to stand out from the
        // music.
        const Meter effect = alone(3, start);
        RecordProperty(name,
                       std::to_string(effect.peak()) + " peak, " + std::to_string(effect.rms()) + " RMS");
        EXPECT_GT(effect.peak(), music.rms() + 8) << name;
    }
}
