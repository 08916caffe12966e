#pragma once

#include "kit/interfaces/buttons/ButtonCore.h"
#include "platform/library/Parameters.h"

namespace thornvale {

/// A button that leads to a zone, a challenge or an arena. Its frame is the status of that stage.
class ButtonStage : public ButtonCore {
public:
    static void describe(Parameters<ButtonStage>& parameters);
    void init();

    /// The stage's number; -1 until the placement has given it.
    int id = -1;

protected:
    void _addListeners() override;
    void _removeListeners() override;

    /// On the first frame, when `id` is known.
    virtual void _init();
    /// Redraws from the records.
    virtual void _update() = 0;
    /// Announces that the stage has just been opened.
    virtual void _unlock();

    /// Redraws, unless `id` is still unknown.
    void _refresh();
    /// Shows a status. A locked stage takes no pointer, and has the given brightness.
    void _showStatus(int status, double lockedBrightness);
};

} // namespace thornvale
