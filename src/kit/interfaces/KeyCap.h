#pragma once

#include "platform/display/Container.h"

namespace thornvale {

class TextFieldMax;

/// The part of a key widget that shows a key: its children `arrow` and `graph`, and a name.
class KeyCap {
public:
    /// Hides the arrow, and takes the cap's width as drawn for its normal one.
    void attach(Container& widget, TextFieldMax& name);
    /// Shows the key now bound to a control.
    void show(std::string_view control);

private:
    // All three are children of the widget that owns this.
    Node* _arrow = nullptr;
    Node* _graph = nullptr;
    TextFieldMax* _name = nullptr;
    double _normalScale = 1;
};

} // namespace thornvale
