#pragma once

#include "module/interfaces/buttons/ButtonBaseShop.h"

namespace thornvale {

/// The shop's entry for a black-market item or a move, which is bought once.
class ButtonShopItem : public ButtonBaseShop {
public:
    static void resetSelection();

protected:
    void _update() override;
    void _displayInfo() override;
};

} // namespace thornvale
