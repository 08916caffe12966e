#pragma once

#include "module/interfaces/results/ResultSheet.h"

namespace thornvale {

/// A result that banks the run's glimons: lines for loot, kills and the total, which flies to the bank.
class EarningsSheet : public ResultSheet {
public:
    void init(Screen& screen);

    /// The top layer of the screen, for coins, sparks and fireworks.
    Container& particles() const { return *_particles; }

protected:
    static constexpr Point BANK_ICON{768, 48};
    static constexpr double BANK_ICON_SCALE = 1.4;
    static constexpr double BANK_COUNT_FRAMES = 30;

    /// The bank's icon takes a coin.
    virtual void _bounceBankIcon(Node& icon) = 0;

    /// Hides the title, the bank and everything on the panel.
    void _blank();
    /// Opens the sheet. From here on the bank holds the run's glimons, though its counter does not say so.
    void _openAndBank();
    void _showLoot();
    void _showKills();
    void _showTotal();
    /// Ends the count of the run's total, if it has begun.
    void _finishTotal();
    void _stopLines();

private:
    void _countStep();

    Ref<Container> _particles;
    Ref<TextFieldMax> _glimonsLoot;
    Ref<TextFieldMax> _glimonsKills;
    Ref<TextFieldMax> _glimonsGameTotal;
    int _glimonTemp = 0;
    int _transferCnt = 0;
    bool _totalCounted = false;
};

} // namespace thornvale
