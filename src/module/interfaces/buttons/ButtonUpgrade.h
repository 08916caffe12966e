#pragma once

#include "module/interfaces/buttons/ButtonBaseShop.h"

namespace thornvale {

/// The shop's entry for an upgrade, with a slot for each of its levels.
class ButtonUpgrade : public ButtonBaseShop {
public:
    static void resetSelection();

protected:
    void _update() override;
    void _displayInfo() override;

private:
    void _showLevel(Clip& slots) const;
};

} // namespace thornvale
