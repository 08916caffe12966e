/*
 * Draws a zone's state on its map button and turns a click into the choice of that zone. A button
 * with a real id puts itself in a shared table when it initialises, and the static hideNew and
 * displayNew use that table to reach the button of the last zone.
 */
#include "module/interfaces/buttons/ButtonZone.h"

#include "module/game/Challenge.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/Menu.h"
#include "module/system/Sounds.h"
#include "module/system/ZonesStats.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

Ref<ButtonZone>& buttonOf(int zone)
{
    // One slot for each id from 0 to NB_ZONE, hence the + 1; at() throws on an id outside that
    // range.
    static std::array<Ref<ButtonZone>, ZonesStats::NB_ZONE + 1> buttons;
    return buttons.at(zone);
}

} // namespace

void ButtonZone::hideNew()
{
    // The slot is null until a button with that id has run _init.
    if (const Ref<ButtonZone>& button = buttonOf(ZonesStats::lastZone()))
        button->setVisible(false);
}

void ButtonZone::displayNew()
{
    Sounds::pop().read(0.5);
    if (const Ref<ButtonZone>& button = buttonOf(ZonesStats::lastZone())) {
        button->setVisible(true);
        tween(*button, frames(45)).from(Prop::alpha, 0.3).from(Prop::scale, 0.2).ease(Ease::elasticOut);
    }
}

void ButtonZone::_init()
{
    if (id != -1)
        buttonOf(id) = ref(this);
    ButtonStage::_init();
}

void ButtonZone::_update()
{
    _showStatus(ZonesStats::status().at(id), -0.4);
    if (auto* number = find<TextField>("num"))
        number->setText(std::to_string(id));
    ZonesStats::displayZoneButton(id, find<Clip>("perfect"), find<Clip>("stars"));
}

void ButtonZone::_click(const Event& event)
{
    ButtonStage::_click(event);
    Challenge::setCurrent(0);
    // The zone has to be set before openEnterZone, which reads it back and, for zone 0, starts the
    // game at once.
    SequenceManager::setZone(id);
    Menu::openEnterZone();
}

void ButtonZone::_rollOver(const Event& event)
{
    ButtonStage::_rollOver(event);
    setFilters({GlowFilter{0xFFFFFF, 1, 2, 2, 10}, GlowFilter{0xF8EA8B, 0.75, 1.5, 1.5, 2},
                GlowFilter{0xF2C437, 0.5, 1.5, 1.5, 2}});
}

void ButtonZone::_rollOut(const Event& event)
{
    ButtonStage::_rollOut(event);
    setFilters({});
}

} // namespace thornvale
