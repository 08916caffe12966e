/*
 * Runs a timer that sends groups of figures into the background of the town, larger ones as the
 * distance grows. start() can be called in any biom, as it stops the old timer first and goes no
 * further outside the town. The figures are added to the game's npc layer, so the scene has to be
 * built beforehand.
 */
#include "module/game/NpcGenerator.h"

#include "kit/utils/Delay.h"
#include "kit/utils/Maths.h"
#include "module/Main.h"
#include "module/elements/scrolling/ScrollingElement.h"
#include "module/game/DrawOther.h"
#include "module/game/Game.h"
#include "module/game/ScrollingManager.h"
#include "module/game/SequenceManager.h"
#include "platform/library/Library.h"

#include <algorithm>

namespace thornvale {

namespace {

constexpr std::string_view FIGURES[] = {"Boy",         "Girl",      "Glimette1", "Glimette2", "OldGlim",
                                        "FatGlimette", "WeirdGlim", "SickGlim",  "Ranger"};

struct Crowd {
    Ref<Delay> timer;
    int previousFigure = -1;
};

Crowd& state()
{
    static Crowd crowd;
    return crowd;
}

} // namespace

void NpcGenerator::start()
{
    stop();
    if (SequenceManager::biom() != SequenceManager::TOWN)
        return;
    // The fresh record also sets previousFigure back to -1, so the first draw can give any figure.
    state() = {make<Delay>(2, 1.0 / 30, 8, 0, &_createGroup)};
    state().timer->start();
    state().timer->force();
}

void NpcGenerator::stop()
{
    if (state().timer)
        state().timer->stop();
}

void NpcGenerator::_createGroup()
{
    // A roll of 2 at distance 1600 makes 2 + 1600 / 800 = 4 figures. The limits give at least one
    // at the start and at most ten later on.
    const int count = std::clamp(Maths::randInt(4) + ScrollingManager::distance() / 800, 1, 10);
    double offset = 0;
    for (int i = 0; i < count; ++i) {
        state().previousFigure = drawOther(std::size(FIGURES), state().previousFigure);
        auto& figure = Main::game().npc().addChild(create<ScrollingElement>(FIGURES[state().previousFigure]));
        // The random gaps add up, so the figures keep their order and stand at least 30 apart.
        offset += Maths::rand(70);
        figure.setPosition(900 + 30 * i + offset, 510);
        figure.setScrollingCoef(0.8);
        figure.cacheAsBitmap = true;
    }
}

} // namespace thornvale
