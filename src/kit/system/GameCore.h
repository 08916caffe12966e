#pragma once

#include "platform/events/Object.h"

namespace thornvale {

/// The life cycle of a run: start, stop, pause and resume, with the pause key and the pause on focus loss.
class GameCore : public Object {
public:
    virtual void start(bool restart = false, bool continued = false);
    virtual void stop();
    virtual void pause(bool displayPauseScreen = true);
    virtual void resume();
    virtual void win();
    /// Regaining the focus never resumes: the player may not be ready.
    virtual void activate() {}
    virtual void deactivate();

    bool running() const { return _running; }
    void setRunning(bool running) { _running = running; }
    bool gamePaused() const { return _gamePaused; }
    void setGamePaused(bool paused) { _gamePaused = paused; }
    /// While set, neither the pause key nor a focus loss does anything.
    bool pauseLocked() const { return _pauseLocked; }
    void setPauseLocked(bool locked) { _pauseLocked = locked; }
    bool completed() const { return _completed; }
    void setCompleted(bool completed) { _completed = completed; }

protected:
    virtual void _initialize();
    virtual void _addGraphics();
    virtual void _lose();
    virtual void _pressPause(const Event& event);
    /// Whether a key-down is a fresh press of a pause key while the pause is not locked.
    bool _togglesPause(const Event& event) const;

private:
    bool _running = false;
    bool _gamePaused = false;
    bool _pauseLocked = false;
    bool _completed = false;
};

} // namespace thornvale
