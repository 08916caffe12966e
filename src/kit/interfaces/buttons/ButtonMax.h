#pragma once

#include "kit/interfaces/buttons/ButtonCore.h"
#include "kit/interfaces/buttons/ButtonFormat.h"

namespace thornvale {

/// A button built in code from a graphic's symbol, with a title at its origin.
class ButtonMax : public ButtonCore {
public:
    /// Adds itself to `container`. The title is a text id, in the graphic's format unless one is given.
    void init(std::string_view graphic, Container& container, std::string_view title, double x, double y,
              ButtonFunction function = {}, const std::optional<TextFormat>& textFormat = {},
              std::optional<Filter> textFilter = {}, std::string_view tooltipId = "");

    static void addFormat(std::string_view graphic, const TextFormat& textFormat, const Filter& textFilter);

    Clip& graphic() const { return *_graphic; }
    const std::string& title() const { return _title; }

protected:
    void _rollOut(const Event& event) override;
    void _rollOver(const Event& event) override;

private:
    void _addTitle(const ButtonFormat& format);

    Ref<Clip> _graphic;
    std::string _title;
};

} // namespace thornvale
