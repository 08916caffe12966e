/*
 * Plays the account of a finished survival run, line by line. Both public calls reach one shared
 * sheet: reset blanks its panel, and display hands over to EarningsSheet, which comes back through
 * _showLine with the number of the line to draw. The distance and score lines bring their own
 * figure and trophy, while loot, kills and total are left to the base. The last line stops the
 * account and gives control back to the game.
 */
#include "module/interfaces/SurvivalResult.h"

#include "module/Main.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/game/ScrollingManager.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/TextFields.h"
#include "module/interfaces/Texts.h"
#include "module/interfaces/results/EarningsSheet.h"
#include "module/system/SurvivalStats.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

// One duration serves the counting figures, the trophy display and the wait after a new trophy, so
// changing it keeps the three in step.
constexpr int INC_DURATION = 25;

class SurvivalSheet : public EarningsSheet {
public:
    void init();
    void reset();
    void display() { _openAndBank(); }

private:
    // These are the numbers _showLine receives. They run without a gap from 1 for TITLE to 7 for
    // END, so a line added in the middle shifts those after it.
    enum Line { TITLE = 1, DISTANCE, SCORE, LOOT, KILLS, TOTAL, END };

    void _showLine(int line) override;
    void _bounceBankIcon(Node& icon) override;
    void _showRecord(std::string_view id);

    Ref<TextFieldMax> _distance;
    Ref<TextFieldMax> _score;
};

void SurvivalSheet::init()
{
    EarningsSheet::init(Screens::survivalResult());
    _distance = _addFigure("distanceAt", Texts::resultSurvival(), TextFields::filterDarkGrey());
    _score = _addFigure("scoreAt", Texts::resultSurvival(), TextFields::filterDarkGrey());
}

void SurvivalSheet::reset()
{
    _blank();
    _panel->child("frame").setAlpha(1);
}

void SurvivalSheet::_showLine(int line)
{
    switch (line) {
    case TITLE:
        _typeTitle("GAME OVER");
        _delayNext->setCounter(-24);
        break;
    case DISTANCE:
        _showRecord(SurvivalStats::DISTANCE);
        _popLabel("textDistance", "DISTANCE");
        _popValue(*_distance, ScrollingManager::distance(), INC_DURATION, "", "m");
        break;
    case SCORE:
        _panel->child("glimon4").setAlpha(1);
        _showRecord(SurvivalStats::SCORE);
        _popLabel("textScore", "LOOT");
        _popValue(*_score, GlimonsManager::gameTotal(), INC_DURATION);
        break;
    case LOOT: _showLoot(); break;
    case KILLS: _showKills(); break;
    case TOTAL: _showTotal(); break;
    case END:
        // The lines and the running total are stopped before the game is told that the account is
        // over.
        _stopLines();
        _glimonsTotal->stopIncrease();
        Main::game().endSurvivalResults();
        break;
    }
}

void SurvivalSheet::_showRecord(std::string_view id)
{
    // The clip's name is "trophy" followed by the record's id, so the ids in SurvivalStats must
    // match the names in the panel.
    Clip& trophy = _panel->child<Clip>(std::string("trophy").append(id));
    const bool newTrophy = SurvivalStats::displayResult(id, trophy, INC_DURATION);
    // A new trophy postpones by 25, the duration given to its display; without one the wait is
    // only 6.
    _postpone(newTrophy ? INC_DURATION : 6);
}

void SurvivalSheet::_bounceBankIcon(Node& icon)
{
    tween(icon, seconds(1)).fromTo(Prop::scale, 0.7, BANK_ICON_SCALE).ease(Ease::elasticOut);
}

SurvivalSheet& sheet()
{
    // Made at the first call and kept, so reset and display work on the same panel and figures.
    static const Ref<SurvivalSheet> instance = make<SurvivalSheet>();
    return *instance;
}

} // namespace

void SurvivalResult::reset()
{
    sheet().reset();
}

void SurvivalResult::display()
{
    sheet().display();
}

} // namespace thornvale
