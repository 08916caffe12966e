#pragma once

#include "kit/interfaces/KeyCap.h"
#include "kit/interfaces/buttons/ButtonCore.h"
#include "platform/library/Parameters.h"

namespace thornvale {

class Screen;

/// The button that rebinds the control `id`: a click waits, full screen, for the new key.
class KeyInputComp : public ButtonCore {
public:
    static void describe(Parameters<KeyInputComp>& parameters);
    /// The text id of a control's label.
    static std::string labelId(std::string_view control) { return "key_" + std::string(control); }
    void init();

    std::string id;
    /// Whether the control's label stands beside the key.
    bool displayFunction = true;

protected:
    void _addListeners() override;
    void _removeListeners() override;

private:
    void _setUp();
    void _showKey();
    void _capture();
    void _pressKey(const Event& event);
    void _bind(int code);
    void _refuse();

    KeyCap _cap;
    Ref<TextFieldMax> _label;
    Ref<Screen> _overlay;
    Ref<TextFieldMax> _refusal;
};

} // namespace thornvale
