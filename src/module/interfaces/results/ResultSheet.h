#pragma once

#include "kit/interfaces/Screen.h"
#include "kit/interfaces/TextFieldMax.h"
#include "kit/utils/Delay.h"

namespace thornvale {

/// What the three results share: a screen with a title, the bank's counter and a panel, on which a timer
/// brings one line after another.
class ResultSheet : public Object {
public:
    void init(Screen& screen);

protected:
    /// The frames between two lines, unless the first asks for more.
    static constexpr double LINE_INTERVAL = 12;

    /// Shows a line, numbered from 1.
    virtual void _showLine(int line) = 0;

    /// Lets the panel down, shows the bank as it stands and starts the lines.
    void _open();
    void _typeTitle(std::string_view title);
    /// Makes the next line wait that many frames longer.
    void _postpone(double frameCount);

    /// A figure of the panel, at the place that the drawing marks with `anchor`.
    Ref<TextFieldMax> _addFigure(std::string_view anchor, const TextFormat& format, const GlowFilter& glow);
    void _popLabel(std::string_view name, std::string_view text);
    /// Counts up to the value, or writes it at once when `frameCount` is 0.
    void _popValue(TextFieldMax& figure, int value, double frameCount, std::string_view prefix = "",
                   std::string_view suffix = "");
    /// Makes the bank's counter run up to what the bank holds.
    void _countBank(int from, double frameCount);
    /// Pays into the bank, whose counter follows over `frameCount` frames.
    void _pay(int glimons, double frameCount);

    Ref<Screen> _screen;
    Ref<Clip> _panel;
    Ref<TextFieldMax> _title;
    Ref<TextFieldMax> _glimonsTotal;
    Ref<Delay> _delayNext;
    /// The factor of every wait, count and pop-in; below 1 when the player hurries.
    double _coef = 1;

private:
    void _nextLine();
};

} // namespace thornvale
