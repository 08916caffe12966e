/*
 * Plays the account of a challenge on a single sheet that the static functions share. The lines
 * pass through _showLine in the order of the Line values: title, successes, misses, score, a
 * pause, and the end. The score line also reveals the stars and completes the level, and the end
 * hands over to Game::endChallengeResults, which saves and brings the buttons. A reset has to come
 * before each display, or the previous figures would still be showing.
 */
#include "module/interfaces/ChallengeResult.h"

#include "kit/system/TextLanguage.h"
#include "module/Main.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/TextFields.h"
#include "module/interfaces/TextIds.h"
#include "module/interfaces/Texts.h"
#include "module/interfaces/results/ResultSheet.h"
#include "module/system/ChallengesStats.h"
#include "module/system/Reveal.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"

namespace thornvale {

namespace {

constexpr double LINE_COUNT_FRAMES = 5;
constexpr double REWARD_COUNT_FRAMES = 20;
/// The score counts for longer when there are stars to reveal meanwhile.
constexpr int SCORE_FRAMES = 20;
constexpr int SCORE_FRAMES_WITH_STARS = 50;

// Kept out of the header: other code reaches it only through ChallengeResult.
class ChallengeSheet : public ResultSheet {
public:
    void init();
    void reset();
    void display();
    void payReward(int index);

private:
    // Counted from 1, in order of appearance. REST shows nothing and only lets a line's time pass
    // between the score and END.
    enum Line { TITLE = 1, SUCCESSES, MISSES, SCORE, REST, END };

    void _showLine(int line) override;
    void _showMisses();
    void _showScore();

    Ref<TextFieldMax> _line1;
    Ref<TextFieldMax> _line2;
    Ref<TextFieldMax> _score;
};

void ChallengeSheet::init()
{
    ResultSheet::init(Screens::challengeResult());
    _line1 = _addFigure("gotAt", Texts::resultChallenge(), TextFields::filterGlimon());
    _line2 = _addFigure("missAt", Texts::resultChallenge(), TextFields::filterGlimon());
    _score = _addFigure("scoreAt", Texts::resultTotal(), TextFields::filterGlimon());
}

// Hides everything that the lines later bring in one by one, so a part that a line skips, such as
// the label of the misses, stays hidden for the whole account.
void ChallengeSheet::reset()
{
    for (const Ref<TextFieldMax>& text : {_title, _line1, _line2, _score, _glimonsTotal})
        text->setAlpha(0);
    _title->setText("");
    for (const char* name : {"textGot", "textMiss", "textScore", "newRecord", "stars", "glimon1", "glimon2",
                             "glimon3", "reward1", "reward2", "reward3"})
        _panel->child(name).setAlpha(0);
    Reveal::drawMarks(_panel->child<Clip>("stars"), {});
}

void ChallengeSheet::display()
{
    _panel->child<Clip>("kind").stopAt(Challenge::getType());
    _open();
}

// The index counts from 0 but the children are numbered from 1: index 0 shows glimon1 and reward1.
// The amount is paid as well as shown, so a second call for one star would pay it twice.
void ChallengeSheet::payReward(int index)
{
    const int reward = ChallengesStats::getReward(index);
    const std::string number = std::to_string(index + 1);
    _panel->child("glimon" + number).setAlpha(1);
    auto& amount = _panel->child<TextField>("reward" + number);
    amount.setAlpha(1);
    amount.setText(std::to_string(reward));
    _pay(reward, REWARD_COUNT_FRAMES);
}

void ChallengeSheet::_showLine(int line)
{
    switch (line) {
    case TITLE:
        Sounds::success1().read(0.2);
        _typeTitle("CHALLENGE RESULT");
        _postpone(20);
        break;
    case SUCCESSES:
        _popLabel("textGot", TextLanguage::getText(TextIds::challengeSuccesses(Challenge::getType(false))));
        _popValue(*_line1, Challenge::got(), LINE_COUNT_FRAMES);
        break;
    case MISSES: _showMisses(); break;
    case SCORE: _showScore(); break;
    case REST: break;
    case END:
        // Stopped first, so that no further line follows while the game saves and shows its
        // buttons.
        _delayNext->stop();
        Main::game().endChallengeResults();
        break;
    }
}

void ChallengeSheet::_showMisses()
{
    // An infinite challenge shows its coefficient here in place of misses, with an x in front and
    // a count of 0 frames. Its label is left hidden.
    if (Challenge::infinite()) {
        _popValue(*_line2, Challenge::coef(), 0, "x");
        return;
    }
    _popLabel("textMiss", TextLanguage::getText(TextIds::challengeMisses(Challenge::getType(false))));
    _popValue(*_line2, Challenge::miss(), LINE_COUNT_FRAMES);
}

void ChallengeSheet::_showScore()
{
    // The whole division gives 16, so three such steps take 48 and fit within the 50 frames of the
    // longer count.
    const int newStars = ChallengesStats::displayStarsResult(
        Challenge::current(), _panel->child<Clip>("stars"), SCORE_FRAMES_WITH_STARS / 3);
    const int duration = newStars > 0 ? SCORE_FRAMES_WITH_STARS : SCORE_FRAMES;
    StatsManager::storeChallenge(_panel->child("newRecord"), duration);
    _popLabel("textScore", "SCORE");
    _popValue(*_score, Challenge::score(), duration);
    // Sets the wait for the next line to match the count: the counter starts 30 lower for 50
    // frames than for 20, so REST comes that much later.
    _delayNext->setCounter(LINE_INTERVAL - duration);
    ChallengesStats::completeLevel();
}

// Made at the first call and kept from then on, so every reset, display and reward works on the
// same sheet.
ChallengeSheet& sheet()
{
    static const Ref<ChallengeSheet> instance = make<ChallengeSheet>();
    return *instance;
}

} // namespace

void ChallengeResult::reset()
{
    sheet().reset();
}

void ChallengeResult::display()
{
    sheet().display();
}

void ChallengeResult::displayReward(int index)
{
    sheet().payReward(index);
}

} // namespace thornvale
