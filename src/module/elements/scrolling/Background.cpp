/*
 * Scrolls a repeating layer by a fraction of the world's speed and switches its picture with the
 * biome. The move replaces the inherited one, so a layer wraps round instead of removing itself.
 */
#include "module/elements/scrolling/Background.h"

#include "kit/system/Global.h"
#include "module/events/SequenceEvent.h"
#include "module/game/ScrollingManager.h"
#include "module/game/SequenceManager.h"
#include "platform/library/Library.h"

namespace thornvale {

void Background::init(std::string_view graphic, double coef)
{
    ScrollingElement::init();
    stop();
    cacheAsBitmap = true;
    _graphic = create(graphic);
    addChild(_graphic);
    setScrollingCoef(coef);
    // Called directly for the current biome, as the event below only reports later changes;
    // _graphic must exist by now.
    _showBiome();
    Global::stage().listen(SequenceEvent::UPDATE_BACKGROUND, {this, &Background::_showBiome});
}

void Background::_manage()
{
    const double period = width() / 2;
    const double moved = x() - ScrollingManager::speed() * _scrollingCoef;
    // With a width of 2000 the period is 1000: a step from -998 to -1003 returns to 0. A step
    // above 0, from scrolling backwards, goes to -1000.
    setX(moved < -period ? 0 : moved > 0 ? -period : moved);
}

void Background::_showBiome()
{
    setX(0);
    _graphic->stopAt(SequenceManager::biom());
}

void Background::_removeListeners()
{
    ScrollingElement::_removeListeners();
    Global::stage().unlisten(SequenceEvent::UPDATE_BACKGROUND, {this, &Background::_showBiome});
}

} // namespace thornvale
