#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

class Delay;
class TweenPause;

/// A power-up: it times itself and shows its icon, with the time left, in the HUD's row.
class Bonus : public Object {
public:
    static constexpr int ALERT_DURATION_S = 3;

    void init(std::string_view icon, std::string title);
    void start(int durationS);
    void stop();
    bool active() const;
    const std::string& title() const { return _title; }

private:
    double _slotX() const;
    void _manageBar();
    void _closeUp();
    void _blink();

    std::string _title;
    Ref<Clip> _icon;
    Ref<Delay> _duration;
    Ref<Delay> _alert;
    Ref<TweenPause> _blinking;
};

} // namespace thornvale
