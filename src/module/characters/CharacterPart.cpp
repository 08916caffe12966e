/*
 * Picks the frame of a body part once, when it is added: the skin label of the Character above it,
 * or for a "proj" part without one, the hero's projectile. An empty or unknown label changes
 * nothing.
 */
#include "module/characters/CharacterPart.h"

#include "kit/utils/Service.h"
#include "module/characters/Prowler.h"

namespace thornvale {

void CharacterPart::init()
{
    stop();
    listen(Event::ADDED, {this, &CharacterPart::_update});
}

void CharacterPart::_update()
{
    unlisten(Event::ADDED, {this, &CharacterPart::_update});
    const std::string key = toString();
    std::string_view label;
    if (const Character* character = Service::findParent<Character>(*this))
        label = character->skinOf(key);
    else if (key == "proj")
        label = Prowler::projectile();
    if (!label.empty() && hasLabel(label))
        stopAt(label);
}

} // namespace thornvale
