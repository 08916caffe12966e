#pragma once

#include "platform/display/Clip.h"
#include "platform/library/Parameters.h"
#include "platform/text/TextFormat.h"

namespace thornvale {

class TextFieldMax;
class Tween;

/// A placed text that shows the text of an id, outlined, from its first frame on the display.
class TextFieldComp : public Clip {
public:
    static void describe(Parameters<TextFieldComp>& parameters);
    void init();

    std::string id;
    /// Pops in and types the text, wrapped at `textWidth`.
    bool write = false;
    /// "white", "black" or "grey brown".
    std::string color;
    std::string align;
    std::string font;
    int size = 0;
    double textWidth = 0;

private:
    void _enterDisplay();
    void _leaveDisplay();
    void _showText();
    TextFormat _format() const;

    Ref<TextFieldMax> _field;
    Ref<Tween> _growth;
};

} // namespace thornvale
