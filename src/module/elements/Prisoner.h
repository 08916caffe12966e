#pragma once

#include "module/elements/Element.h"

namespace thornvale {

/// Calls for help from beyond the screen's edge, until the hero's touch breaks his cage.
class Prisoner : public Element {
public:
    void init();

protected:
    void _firstFrame() override;
    void _manage() override;
    void _removeListeners() override;

private:
    void _free();

    /// 1 to 3 within the zone.
    int _id = 0;
    Ref<Clip> _alert;
};

} // namespace thornvale
