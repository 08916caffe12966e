/*
 * Pushes a gliding hero upwards while he is within a box around the fan, with a force that depends
 * on his height above or below it.
 */
#include "module/elements/Fan.h"

#include "module/characters/Prowler.h"
#include "module/elements/ScenePosition.h"

#include <algorithm>
#include <cmath>

namespace thornvale {

namespace {

constexpr double RANGE_Y = 300;
constexpr double RANGE_BELOW = 90;
constexpr double MAX_GUST = 3.2;

} // namespace

void Fan::_manage()
{
    Prowler& hero = _hero();
    if (!hero.gliding())
        return;
    const Point position = scenePosition(*this);
    const double distance = std::abs(hero.y() - position.y);
    if (std::abs(hero.x() - position.x) >= std::floor(0.62 * width()) || distance >= RANGE_Y ||
        hero.y() - position.y >= RANGE_BELOW)
        return;

    // At a distance of 150 the push is -0.8 - 2 = -2.8. From 93.75 inwards the cap holds it at -4,
    // and a distance of 0 is never divided by.
    const double push = -0.8 - (distance > 0 ? std::min(RANGE_Y / distance, MAX_GUST) : MAX_GUST);
    hero.propulse(push);
    hero.propulse(push);
}

} // namespace thornvale
