#pragma once

#include "kit/interfaces/buttons/ButtonCore.h"
#include "platform/library/Parameters.h"

namespace thornvale {

/// An entry of the glim book's help tab: pointing at it shows its demonstration or its page.
class ButtonWikiInfo : public ButtonCore {
public:
    static void describe(Parameters<ButtonWikiInfo>& parameters);
    /// Empties the help tab's page.
    static void resetInfo();

    std::string id;

protected:
    void _addListeners() override;
    void _click(const Event&) override {}
    void _rollOver(const Event& event) override;
};

} // namespace thornvale
