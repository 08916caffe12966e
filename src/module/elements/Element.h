#pragma once

#include "kit/animations/PauseObject.h"

namespace thornvale {

/// Something in the level that acts on every frame, until it is paused, spent or off the display.
class Element : public PauseObject {
public:
    void init();
    /// The key under which the game's tables know the element's kind: "Ruby", "R12".
    std::string toString() const { return className(); }

protected:
    virtual void _manage() {}
    /// For good: no resume brings the work back.
    virtual void _disable();
    virtual void _removeListeners();
    void _pause() override;
    void _resume() override;
    /// Starts the per-frame work, and its end on leaving the display.
    void _addListeners();
    /// The construction of an element that turned out not to be in this run: unseen and idle.
    void _initAbsent();
    bool _touchesHero() const;

    bool _enabled = true;
};

} // namespace thornvale
