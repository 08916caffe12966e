/*
 * Moves decor from its chunk to the foreground layer on the first frame, after which it scrolls by
 * the inherited movement.
 */
#include "module/elements/scrolling/ForeElement.h"

#include "module/Main.h"
#include "module/elements/ScenePosition.h"
#include "module/game/Game.h"

namespace thornvale {

void ForeElement::init()
{
    ScrollingElement::init();
    cacheAsBitmap = true;
}

void ForeElement::_firstFrame()
{
    // Must be read before the change of parent, since it is worked out through the chunk's matrix.
    const Point position = scenePosition(*this);
    Main::game().foreground().addChild(*this);
    setPosition(position.x, position.y);
    // Leaving the chunk has ended its work.
    _addListeners();
}

} // namespace thornvale
