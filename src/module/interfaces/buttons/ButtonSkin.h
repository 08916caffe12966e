#pragma once

#include "kit/interfaces/buttons/ButtonMax.h"

namespace thornvale {

/// One skin of the skins panel: a click puts it on if it is owned, or offers it if it can be bought.
class ButtonSkin : public ButtonMax {
public:
    /// `skin` is both the skin's id and the symbol of its picture.
    void init(std::string_view skin, Container& container, double x, double y);

    /// Pays for the skin and puts it on. The confirmation calls this.
    void buy();

protected:
    void _addListeners() override;
    void _removeListeners() override;
    void _click(const Event& event) override;
    void _rollOver(const Event& event) override;
    void _rollOut(const Event& event) override;

private:
    /// Whether the skin is the next of its category, and the stars held cover it.
    bool _isOnOffer() const;
    void _update();
    void _celebrate();

    std::string _id;
    Ref<Clip> _newAlert;
};

} // namespace thornvale
