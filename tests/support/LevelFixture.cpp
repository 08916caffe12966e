/*
 * Gives a test a run whose ground stays bare until it adds chunks of its own, and steps that run
 * frame by frame. Both ways of starting share a private start that stops the stream of sequences,
 * removes those already there and fixes the speed. Chunks therefore have to be added after a
 * start, as the next one clears them.
 */
#include "support/LevelFixture.h"

#include "platform/core/Random.h"

namespace thornvale {

LevelFixture::LevelFixture()
{
    Menu::setHasSelectedKeys(true);
    for (const char* counter : {"armoritemGot", "projectileitemGot", "flowerGot"})
        StatsManager::general().set(counter, 5);
}

void LevelFixture::startEmpty(Harness::Mode mode, int number, double speed)
{
    _startWithoutStream(mode, number, speed);
    play.step(30);
    // Set only after the 30 frames, so that the run-in cannot move the hero off this x again
    // before the test begins.
    hero().setX(HERO_X);
}

void LevelFixture::startAfresh(double speed, int zone)
{
    for (const int key : {LEFT, JUMP, RIGHT, DOWN, THROW, SLIDE})
        play.key(key, false);
    if (game().running())
        game().stop();
    Random::seed(1);
    _startWithoutStream(Harness::Mode::zone, zone, speed);
    play.step(20);
}

int LevelFixture::framesUntil(const std::function<bool()>& done, int limit)
{
    // The condition is checked before each step, so 0 means that it held already. A limit of 3
    // allows four checks, at frames 0 to 3.
    for (int frame = 0; frame <= limit; ++frame, play.step())
        if (done())
            return frame;
    return -1;
}

int LevelFixture::framesUntilShown(std::string_view screen)
{
    return framesUntil([&] { return play.shows(screen); });
}

double LevelFixture::peakWithin(int frameCount)
{
    // The y axis points down, so the highest point of a jump is the least y; the present position
    // counts too.
    double peak = hero().y();
    for (; frameCount > 0; --frameCount) {
        play.step();
        peak = std::min(peak, hero().y());
    }
    return peak;
}

void LevelFixture::tap(int key)
{
    play.key(key, true);
    play.key(key, false);
}

void LevelFixture::takeABreak()
{
    play.press(PAUSE, 50);
    // A failed ASSERT leaves only this method, and the calling test goes on.
    ASSERT_TRUE(game().gamePaused());
    play.press(PAUSE, 36);
    ASSERT_FALSE(game().gamePaused());
}

void LevelFixture::die()
{
    hero().setX(-400);
    play.step();
    ASSERT_TRUE(hero().dead());
}

void LevelFixture::_startWithoutStream(Harness::Mode mode, int number, double speed)
{
    play.learnSkillsOf(10);
    play.start(mode, number);
    SequenceManager::stop();
    game().sequences().removeChildren();
    ScrollingManager::blockSpeedAt(speed);
}

Ref<Sequence> LevelFixture::_addChunk(const std::string& placements, double x, int length)
{
    // The number gives each chunk a symbol name of its own, Fixture1 and then Fixture2, by which
    // it is created below.
    const std::string name = "Fixture" + std::to_string(++_chunks);
    Library::addClips("<library><clip name='" + name + "' class='Sequence' bounds='0 -560 " +
                          std::to_string(length) + " 600'>" + placements + "</clip></library>",
                      name);
    Ref<Sequence> chunk = create<Sequence>(name);
    chunk->setX(x);
    return chunk;
}

} // namespace thornvale
