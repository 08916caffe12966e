#pragma once

#include "kit/interfaces/buttons/ButtonCore.h"
#include "platform/library/Parameters.h"

namespace thornvale {

/// Opens the social network's share page for its link.
class ButtonFbShare : public ButtonCore {
public:
    static void describe(Parameters<ButtonFbShare>& parameters);

    std::string link;

protected:
    void _click(const Event& event) override;
};

} // namespace thornvale
