#pragma once

#include "kit/interfaces/KeyCap.h"
#include "platform/display/Clip.h"
#include "platform/library/Parameters.h"

namespace thornvale {

/// A placed key cap that shows the key bound to the control `id`.
class KeyInfo : public Clip {
public:
    static void describe(Parameters<KeyInfo>& parameters);
    void init();

    void update() { _cap.show(id); }

    std::string id;

private:
    void _enterDisplay();
    void _leaveDisplay();
    void _firstFrame();

    KeyCap _cap;
};

} // namespace thornvale
