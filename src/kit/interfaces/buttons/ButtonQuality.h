#pragma once

#include "kit/interfaces/buttons/ButtonCore.h"

namespace thornvale {

/// Cycles the rendering quality through the labels of its frames.
class ButtonQuality : public ButtonCore {
public:
    /// Whether a change shows at once, rather than when a run starts or resumes.
    static void setDirectApply(bool directApply);

protected:
    void _addListeners() override;
    void _click(const Event& event) override;
};

} // namespace thornvale
