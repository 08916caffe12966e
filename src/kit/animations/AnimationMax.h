#pragma once

#include "kit/animations/PauseObject.h"

namespace thornvale {

/// Holds a character's running move: plays its clip, halts it with the game and watches for its end.
class AnimationMax : public PauseObject {
public:
    /// Takes the place of whatever `container` holds.
    void init(Container& container, Clip& move, bool checkEnd, Callback function, bool blocking);

    /// Replaces the end callback and turns the end check on, so that a looping move now ends.
    void setFunction(Callback function);
    bool moveEnded() const { return _move->currentFrame() == _move->totalFrames(); }
    Clip& move() const { return *_move; }
    bool blocking() const { return _blocking; }

protected:
    void _pause() override;
    void _resume() override;

private:
    void _checkEnd();
    void _leave();

    Ref<Clip> _move;
    Callback _function;
    bool _mustCheckEnd = false;
    bool _blocking = false;
    bool _reported = false;
};

} // namespace thornvale
