#pragma once

#include "kit/animations/AnimationMax.h"

#include <map>

namespace thornvale {

/// The base of characters: shows one move at a time, and decides whether a request may cut it short.
class ComplexAnimation : public PauseObject {
public:
    void init();

    /// Whether the last accepted move has this label.
    bool moveIs(std::string_view label) const { return _moveLabel == label; }
    /// Whether the running clip is of this symbol, under whatever label.
    bool moveIsKind(std::string_view symbol) const;
    bool moveTypeIs(std::string_view prefix) const { return _moveLabel.starts_with(prefix); }
    const std::string& moveLabel() const { return _moveLabel; }
    /// The running clip; an empty one before the first move.
    Clip& currentMove() const;
    bool moveEnded() const { return _animationMax && _animationMax->moveEnded(); }
    /// Null before the first move.
    AnimationMax* animationMax() const { return _animationMax.get(); }
    /// The clip symbol of each move label.
    const std::map<std::string, std::string, std::less<>>& moves() const { return MOVES; }

protected:
    /// Starts a move and gives true, unless its clip already runs (`checkIdentity`), a blocking move has not
    /// ended, or FORBID protects the running move (`countForbiden`). With `checkEnd` the move stops on its
    /// last frame and calls `function`; without, it loops.
    bool _play(std::string_view move, bool checkEnd = false, Callback function = {},
               bool countForbiden = true, bool blocking = false, bool checkIdentity = true);
    bool _hasMove(std::string_view move) const { return MOVES.contains(move); }

    /// The clip symbol of each label.
    std::map<std::string, std::string, std::less<>> MOVES;
    /// For each label, the moves that it may not cut short.
    std::map<std::string, std::vector<std::string>, std::less<>> FORBID;
    Ref<Container> _animations;
    Ref<AnimationMax> _animationMax;
    std::string _moveLabel;

private:
    bool _isForbidden(std::string_view move, bool checkEnd) const;
};

} // namespace thornvale
