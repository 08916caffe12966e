/*
 * Shows itself on the system overlay until its button is clicked.
 */
#include "platform/phone/AdCard.h"

#include "platform/phone/SystemOverlay.h"

namespace thornvale {

void AdCard::init(Callback closed)
{
    _closed = std::move(closed);
    Clip& button = child<Clip>("closeAd");
    button.buttonMode = true;
    button.mouseChildren = false;
    button.listen(Event::CLICK, {this, &AdCard::close});
    SystemOverlay::layer().addChild(*this);
}

void AdCard::close()
{
    // A second close finds no parent and stops here, so `_closed` is not posted twice.
    if (!isOpen())
        return;
    remove();
    SystemOverlay::post(_closed);
}

} // namespace thornvale
