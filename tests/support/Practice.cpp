/*
 * Starts a seeded run without the level's own sequences, and lets a test add chunks and step until
 * something happens. Beginning again in the middle of a run is allowed, since held keys are
 * released and the run is stopped first. Chunks go in after that, as beginning removes the earlier
 * ones.
 */
#include "support/Practice.h"

#include "module/game/ScrollingManager.h"
#include "module/game/SequenceManager.h"
#include "module/system/StatsManager.h"
#include "platform/core/Random.h"
#include "platform/library/Library.h"

namespace thornvale {

void Practice::begin(double speed, int zone)
{
    for (const int key : {LEFT, JUMP, RIGHT, DOWN, THROW, SLIDE})
        play.key(key, false);
    if (Main::game().running())
        Main::game().stop();
    // Seeded before the start, so that what the start draws from Random is the same each time.
    Random::seed(1);
    play.learnSkillsOf(10);
    play.start(Harness::Mode::zone, zone);
    SequenceManager::stop();
    Main::game().sequences().removeChildren();
    ScrollingManager::blockSpeedAt(speed);
    play.step(20);
}

Sequence& Practice::place(const std::string& placements)
{
    const std::string name = "Practice" + std::to_string(++_chunks);
    Library::addClips("<library><clip name='" + name + "' class='Sequence' bounds='0 -560 4000 600'>" +
                          placements + "</clip></library>",
                      name);
    Sequence& chunk = *create<Sequence>(name);
    chunk.setX(0);
    return chunk;
}

int Practice::framesUntil(const std::function<bool()>& done, int limit)
{
    // Checked before stepping, so a condition that holds already gives 0 without a frame passing.
    for (int frames = 0; frames <= limit; ++frames, play.step())
        if (done())
            return frames;
    return -1;
}

void Practice::tap(int key)
{
    play.key(key, true);
    play.key(key, false);
}

int Practice::stat(std::string_view name)
{
    return StatsManager::game().getInt(name);
}

} // namespace thornvale
