/*
 * Turns a move's label into a clip symbol through MOVES and shows that clip in an AnimationMax. A
 * request runs through the checks in _play, and only one that passes them all changes the label
 * and the running move. init must come first, since it makes the container that the moves are
 * shown in.
 */
#include "kit/animations/ComplexAnimation.h"

#include "platform/core/Log.h"
#include "platform/library/Library.h"

#include <algorithm>

namespace thornvale {

void ComplexAnimation::init()
{
    PauseObject::init();
    _animations = make<Container>();
    addChildAt(*_animations, 0);
}

bool ComplexAnimation::moveIsKind(std::string_view symbol) const
{
    return _animationMax && _animationMax->move().symbol() == symbol;
}

Clip& ComplexAnimation::currentMove() const
{
    if (_animationMax)
        return _animationMax->move();
    // One empty clip is shared by all characters without a move, so it should be read and not
    // changed.
    static const Ref<Clip> none = make<Clip>();
    return *none;
}

bool ComplexAnimation::_play(std::string_view move, bool checkEnd, Callback function, bool countForbiden,
                             bool blocking, bool checkIdentity)
{
    const auto entry = MOVES.find(move);
    if (entry == MOVES.end()) {
        Log::warning(std::string(move) + " on " + className() + " is null.");
        return false;
    }
    const auto& [label, kind] = *entry;
    // The symbol is what counts: two labels that share a clip are the same move here, and the
    // refusal leaves the old label in place.
    if (checkIdentity && moveIsKind(kind))
        return false;
    if (_animationMax && _animationMax->blocking() && !moveEnded())
        return false;
    if (countForbiden && _isForbidden(label, checkEnd))
        return false;

    // The new AnimationMax empties _animations as it starts. An unfinished move with an end check
    // then sends COMPLETE on its way out, without its callback. A listener to that event already
    // sees the new label, while currentMove still gives the old clip.
    _moveLabel = label;
    _animationMax = make<AnimationMax>(*_animations, *create(kind), checkEnd, std::move(function), blocking);
    return true;
}

bool ComplexAnimation::_isForbidden(std::string_view move, bool checkEnd) const
{
    const auto protectedMoves = FORBID.find(move);
    // Once the running move stands on its last frame, a looping request may follow it. A request
    // with checkEnd is still refused then if the clip is a protected one.
    if (protectedMoves == FORBID.end() || (!checkEnd && moveEnded()))
        return false;
    return std::ranges::any_of(protectedMoves->second, [this](const std::string& label) {
        const auto entry = MOVES.find(label);
        return entry != MOVES.end() && moveIsKind(entry->second);
    });
}

} // namespace thornvale
