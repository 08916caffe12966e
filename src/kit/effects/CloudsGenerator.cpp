/*
 * Keeps one shared sky: the symbols to pick from, the container of clouds and a timer that calls
 * createCloud. start empties the container, stops the timer and, if asked to, restarts it and
 * places a few clouds by hand. setGraphics has to come before start, because each new cloud draws
 * its symbol from that list.
 */
#include "kit/effects/CloudsGenerator.h"

#include "kit/system/GameHooks.h"
#include "kit/utils/Delay.h"
#include "kit/utils/Maths.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"

namespace thornvale {

namespace {

constexpr int FIRST_CLOUDS = 3;

// Declared ahead because the timer in Sky is built with it.
Clip& createCloud();

struct Sky {
    std::vector<std::string> graphics;
    Ref<Container> clouds = make<Container>();
    Ref<Delay> delay = make<Delay>(3, 1.0 / 30, 7, 0, &createCloud);
};

// Built on the first call, and the same sky from then on.
Sky& sky()
{
    static Sky instance;
    return instance;
}

Clip& createCloud()
{
    const std::vector<std::string>& graphics = sky().graphics;
    Clip& cloud = sky().clouds->addChild(create(graphics.at(Maths::randInt(graphics.size()))));
    // The cloud waits past the right edge by its own width, read before the scale is set.
    cloud.setPosition(Stage::WIDTH + cloud.width(), Maths::rand(180));
    const double scale = 0.6 + Maths::rand(0.7);
    // Only the horizontal scale takes the random sign, so a cloud may be mirrored but is not
    // turned upside down.
    cloud.setScale(scale * Maths::giveSign(), scale);
    cloud.setAlpha(0.5 + Maths::rand(0.5));
    cloud.cacheAsBitmap = true;
    GameHooks::current().setScrollingCoef(cloud, 0.15 + Maths::rand(0.3));
    return cloud;
}

} // namespace

void CloudsGenerator::start(bool condition)
{
    clouds().removeChildren();
    // A timer left running would fill a sky that must stay empty.
    stop();
    if (!condition)
        return;

    sky().delay->start();
    for (int i = 0; i < FIRST_CLOUDS; ++i) {
        Clip& cloud = createCloud();
        // createCloud leaves a cloud beyond the right edge; the first ones are moved into view so
        // that the sky does not start out empty.
        cloud.setX(100 + Maths::rand(600));
    }
    sky().delay->force();
}

void CloudsGenerator::stop()
{
    sky().delay->stop();
}

Container& CloudsGenerator::clouds()
{
    return *sky().clouds;
}

void CloudsGenerator::setGraphics(std::vector<std::string> graphics)
{
    sky().graphics = std::move(graphics);
}

} // namespace thornvale
