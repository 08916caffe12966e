#pragma once

#include "platform/store/Value.h"

namespace thornvale {

class Container;

/// Builds the more-games panel, a line of icons, from the remote configuration.
class MoreGame {
public:
    static constexpr int MAX_ICONS = 64;

    MoreGame(Container& layer, const Value& file);

    /// False when a fault in the file stopped the panel; the icons before it stay.
    bool complete() const { return _complete; }

private:
    bool _createIcon(int position);

    Container& _moreGame;
    const Value& _data;
    int _iconCount = 0;
    int _iconWidth = 0;
    int _iconOffesetX = 0;
    int _iconOffesetY = 0;
    int _startX = 0;
    int _startY = 0;
    bool _complete = false;
};

} // namespace thornvale
