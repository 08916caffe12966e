/*
 * Shows earned marks as clip frames and dresses new ones with tweens, sparks and sounds.
 */
#include "module/system/Reveal.h"

#include "module/interfaces/Menu.h"
#include "module/system/Sounds.h"
#include "platform/display/Clip.h"
#include "platform/tween/Tween.h"

namespace thornvale {

Clip& Reveal::mark(const Clip& row, int index)
{
    return row.child<Clip>("n" + std::to_string(index + 1));
}

void Reveal::drawMarks(const Clip& row, const Marks& earned)
{
    for (int index = 0; index < std::ssize(earned); ++index)
        mark(row, index).stopAt(earned[index] ? 2 : 1);
}

void Reveal::shine(Node& node)
{
    // A node outside the display tree has no place for sparks and gets none.
    if (Container* parent = node.parent())
        Menu::createParticles(*parent, node.x(), node.y());
}

void Reveal::springIn(Node& node, double scale)
{
    // The tween runs from 0 to the alpha set here, so it must be 1 before the tween starts.
    node.setAlpha(1);
    tween(node, frames(40)).from(Prop::scale, scale).from(Prop::alpha, 0).ease(Ease::elasticOut);
    shine(node);
}

void Reveal::land(Node& prize, int jingle)
{
    Sounds::impact().read(0.45);
    Sounds::badgesWon[jingle].read();
    shine(prize);
    tween(prize, frames(20)).from(Prop::scale, 0.25).ease(Ease::elasticOut);
}

} // namespace thornvale
