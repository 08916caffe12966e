/*
 * Lays out a row of icons by the numbers in the configuration and fills them one by one, stopping
 * at the first entry that cannot be shown.
 */
#include "shell/Trannel/MoreGame.h"

#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "shell/Trannel/Config.h"
#include "shell/Trannel/MoreGameIcon.h"

#include <algorithm>

namespace thornvale {

MoreGame::MoreGame(Container& layer, const Value& file) : _moreGame(layer), _data(file)
{
    const Value& config = _data["iconConfig"];
    // A negative count passes `min` unchanged and makes the loop below run zero times.
    _iconCount = std::min(Config::toInteger(config["iconCount"]), MAX_ICONS);
    _iconWidth = std::clamp(Config::toInteger(config["iconWidth"]), 0, Stage::HEIGHT);
    _iconOffesetX = Config::toInteger(config["iconOffesetX"]);
    _iconOffesetY = Config::toInteger(config["iconOffesetY"]);
    _startX = Config::toInteger(config["startX"]);
    _startY = Config::toInteger(config["startY"]);

    _complete = config.isMap();
    for (int position = 0; position < _iconCount && _complete; ++position)
        _complete = _createIcon(position);
}

bool MoreGame::_createIcon(int position)
{
    MoreGameIcon& icon = _moreGame.addChild(make<MoreGameIcon>(_iconWidth));
    const double steps = position;
    // With a start of 10 and an offset of 50, position 2 lands at 110. Counting in doubles keeps
    // large offsets from overflowing int.
    icon.setPosition(_startX + steps * _iconOffesetX, _startY + steps * _iconOffesetY);
    icon.setName(std::to_string(position));
    if (position == 0)
        return icon.show(_data["featured"]);

    const Value& pool = _data["moreGames"];
    // The cast cuts the scaled random number down to an index. Draws are independent, so one entry
    // can fill several icons.
    return icon.show(pool[static_cast<std::size_t>(Random::next() * pool.asList().size())]);
}

} // namespace thornvale
