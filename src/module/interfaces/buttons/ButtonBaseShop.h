#pragma once

#include "kit/interfaces/buttons/ButtonCore.h"
#include "platform/library/Parameters.h"

namespace thornvale {

class Screen;

/// An entry of the shop. A click selects it and describes it in the shop's information panel.
class ButtonBaseShop : public ButtonCore {
public:
    static void describe(Parameters<ButtonBaseShop>& parameters);

    /// The id of the entry that was clicked last, on any tab.
    static const std::string& selected();
    /// Empties the information panel, but for the hint of a tab.
    static void resetInfo(int tab);

    std::string id;

protected:
    void _addListeners() override;
    void _click(const Event& event) override;
    void _removeListeners() override;

    virtual void _update() = 0;
    virtual void _displayInfo() = 0;

    static void _unselectAll(Screen& tab);
    /// Fills in what upgrades and items have in common. Nothing is offered for an entry that is sold out.
    static void _showOffer(std::string_view title, std::string_view icon, int price, bool affordable,
                           bool soldOut);
};

} // namespace thornvale
