#pragma once

#include "platform/display/Clip.h"

#include <concepts>

namespace thornvale {

class AnimationStop;
class SoundMax;
class Tooltip;
class Tween;

/// What a button calls: nothing, or any function that takes the pointer event or no argument.
class ButtonFunction {
public:
    ButtonFunction() = default;
    ButtonFunction(std::nullptr_t) {}
    template <std::invocable<const Event&> Function>
    ButtonFunction(Function function) : _function(std::move(function))
    {
    }
    template <std::invocable Function>
    ButtonFunction(Function function)
    {
        if (Callback plain = std::move(function))
            _function = [plain](const Event&) { plain(); };
    }

    void operator()(const Event& event) const
    {
        // A copy, as the function may replace itself.
        if (const auto function = _function)
            function(event);
    }

private:
    std::function<void(const Event&)> _function;
};

/// The base of every button: growth and sounds under the pointer, a tooltip and a disabled look.
class ButtonCore : public Clip {
public:
    /// Runs `_addListeners` once, in its most derived version.
    void init();

    static void setSoundClick(SoundMax& sound, double volume);
    static void setSoundOver(SoundMax& sound, double volume);

    void setFunctionClick(ButtonFunction function) { _functionClick = std::move(function); }
    void setFunctionOver(ButtonFunction function) { _functionOver = std::move(function); }
    void setFunctionOut(ButtonFunction function) { _functionOut = std::move(function); }
    /// Decides, each time the button is shown, whether it is enabled.
    const std::function<bool()>& updateFunction() const { return _updateFunction; }
    void setUpdateFunction(std::function<bool()> function) { _updateFunction = std::move(function); }

    /// Whether frame 2 shows under the pointer.
    bool hasOverState() const { return _hasOverState; }
    void setHasOverState(bool hasOverState) { _hasOverState = hasOverState; }
    /// Whether the button grows under the pointer.
    void setHasTween(bool hasTween) { _hasTween = hasTween; }
    void setEffects(bool hasTween, bool hasOverState);
    void setDisabledAlpha(double alpha) { _disabledAlpha = alpha; }
    bool allowGroupSelection() const { return _allowGroupSelection; }
    /// The rest scale, which the button takes when it is next shown. `Node::setScale` sets the present one.
    void setScale(double x, double y) { _restScale = {x, y}; }
    void setTooltip(std::string_view id, double delayS, bool stickToMouse = true, double xDecay = 0,
                    double yDecay = 0);

    bool enabled() const { return _enabled; }
    void enable();
    /// An alpha of -1 means the disabled alpha.
    void disable(double luminosity = -0.25, double alpha = -1);
    /// Enables or disables the button by its update function.
    void update();
    void destroy();

protected:
    /// At creation and at each entry into the display.
    virtual void _addListeners();
    virtual void _click(const Event& event);
    /// At each exit from the display.
    virtual void _removeListeners();
    /// Also run by `_addListeners`.
    virtual void _rollOut(const Event& event);
    virtual void _rollOver(const Event& event);

    /// A child clip that plays once at each roll-over; null for none.
    Ref<AnimationStop> _effectOver;
    bool _allowGroupSelection = true;
    bool _hasOverState = false;
    bool _hasTween = true;
    bool _enabled = true;

private:
    void _growTo(double factor, double durationS);

    ButtonFunction _functionClick;
    ButtonFunction _functionOver;
    ButtonFunction _functionOut;
    std::function<bool()> _updateFunction;
    Ref<Tooltip> _tooltip;
    std::weak_ptr<Tween> _growth;
    Point _restScale{1, 1};
    double _disabledAlpha = 1;
};

} // namespace thornvale
