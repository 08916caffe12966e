#pragma once

#include "module/interfaces/buttons/ButtonStage.h"

namespace thornvale {

/// The tutorial or a zone of the campaign, on the map.
class ButtonZone : public ButtonStage {
public:
    /// Hides the button of the highest open zone while the road to it is drawn, then pops it in.
    static void hideNew();
    static void displayNew();

protected:
    void _init() override;
    void _update() override;
    void _click(const Event& event) override;
    void _rollOver(const Event& event) override;
    void _rollOut(const Event& event) override;
};

} // namespace thornvale
