#pragma once

#include "module/interfaces/buttons/ButtonStage.h"

namespace thornvale {

/// A stage of a chain, which stays behind a padlock until the stage before it is done.
class ButtonPadlocked : public ButtonStage {
public:
    void init();

protected:
    /// Opens the stage in the records if it is due, and tells whether it did.
    virtual bool _tryUnlock() = 0;

    void _addListeners() override;
    void _unlock() override;
    void _rollOver(const Event& event) override;

    /// Shows a status with its padlock, and the stage's name from the text of `titleId`.
    void _showStage(int status, const std::string& titleId);

private:
    void _showPadlock(bool open);
};

} // namespace thornvale
