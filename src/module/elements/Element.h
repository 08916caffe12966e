#pragma once

#include "kit/animations/Freezable.h"

namespace thornvale {

class Prowler;

/// Something in the level that acts on every frame, until it is paused, spent or off the display.
class Element : public Freezable {
public:
    void init();
    /// The key under which the game's tables know the element's kind: "Ruby", "R12".
    std::string toString() const { return className(); }
    /// Neither spent nor absent.
    bool enabled() const { return _enabled; }

protected:
    virtual void _manage() {}
    /// Runs once, right after the first frame's `_manage`, when the chunk stands where it belongs.
    virtual void _firstFrame() {}
    /// For good: no resume brings the work back.
    virtual void _disable();
    virtual void _removeListeners();

    /// Starts the per-frame work, and its end on leaving the display.
    void _addListeners();
    /// In place of `init`, for an element that turns out not to be in this run: unseen and idle.
    void _initAbsent();

    static Prowler& _hero();
    bool _touchesHero() const;
    bool _touchesLivingHero() const;

    bool _enabled = true;

private:
    void _step();

    bool _started = false;
};

} // namespace thornvale
