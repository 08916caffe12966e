/*
 * Works out where a clip's playhead goes, a loop taking precedence over the step to the next frame
 * or back to the first.
 */
#include "platform/library/Definitions.h"

namespace thornvale {

int ClipDef::frameOf(std::string_view label) const
{
    // Once labels are sorted, the earliest of several namesakes wins.
    const auto found = std::ranges::find(labels, label, &Label::name);
    return found == labels.end() ? 0 : found->frame;
}

int ClipDef::frameAfter(int frame) const
{
    for (const auto& [from, to] : loops)
        if (from == frame)
            return to;
    return frame % frames + 1;
}

int ClipDef::frameAfter(int frame, int steps) const
{
    // Nothing can divert the playhead, so one sum will do: from 9 of 10, three steps lead to 2.
    if (stops.empty() && loops.empty())
        return (frame - 1 + steps) % frames + 1;
    for (; steps > 0; --steps) {
        frame = frameAfter(frame);
        // Tested after the step, so a playhead starting on a stop leaves it.
        if (stopsAt(frame))
            break;
    }
    return frame;
}

} // namespace thornvale
