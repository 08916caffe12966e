/*
 * Plays the account of a zone run on one shared sheet: the title, the stars for prisoners and
 * missions, the loot, the kills, the total and the badges. The lines come through _showLine, and a
 * lost run takes the same road but passes over the stars and badges. A key or click hurries what
 * is left without dropping the end, which calls Game::endGameResults to save and bring the
 * buttons. Stars may still arrive after that, so takeStar looks at whether the account has ended.
 */
#include "module/interfaces/GameResult.h"

#include "kit/system/Global.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/events/ShellEvent.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/Menu.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/TextFields.h"
#include "module/interfaces/Texts.h"
#include "module/interfaces/results/EarningsSheet.h"
#include "module/system/Keys.h"
#include "module/system/Reveal.h"
#include "module/system/SaveManager.h"
#include "module/system/Sounds.h"
#include "module/system/StarsManager.h"
#include "module/system/ZonesStats.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

constexpr int REVEAL_SPACING = 15;
constexpr double HURRIED = 0.35;
/// Where a lost run takes up the screen's timeline, to have the panel down in time for the stamp.
constexpr int LOST_FRAME = 29;
constexpr double STAR_ICON_Y = 44;

// Asked afresh by several lines, so the hero has to stay dead or alive until the account is over.
bool won()
{
    return !Main::game().prowler().dead();
}

/// An icon dips under what it receives and springs back.
void dip(Node& icon, double y, double scale)
{
    // The end values come from the caller and not from the icon's present state, so a dip that
    // cuts into another one does not make the icon drift.
    tween(icon, seconds(1))
        .fromTo(Prop::y, y + 18, y)
        .fromTo(Prop::scaleX, 0.7, scale)
        .fromTo(Prop::scaleY, 0.8, scale)
        .ease(Ease::elasticOut);
}

class ZoneSheet : public EarningsSheet {
public:
    void init();
    void reset();
    void display();
    void takeStar();
    void showBadgeReward(int index);

private:
    // The values are the loop counts of the line delay, so their order is the order on screen, and
    // _showFailed can jump ahead by setting the count.
    enum Line { TITLE = 1, PRISONERS, MISSIONS, LOOT, KILLS, TOTAL, BADGES, END };

    void _showLine(int line) override;
    void _bounceBankIcon(Node& icon) override { dip(icon, BANK_ICON.y, BANK_ICON_SCALE); }
    void _showCleared();
    void _showFailed();
    void _burst();
    void _waitForStars(int count, const ZonesStats::MarksTable& before);
    void _showBadges();
    void _end();
    void _pressKey(const Event& event);
    void _skip();
    void _forbidSkip();

    std::array<Ref<TextFieldMax>, 3> _badgeRewards;
    Ref<Delay> _delayParticle;
    // Tells takeStar that the save at the end has already been made. It is cleared by each
    // display.
    bool _ended = false;
};

void ZoneSheet::init()
{
    EarningsSheet::init(Screens::gameResult());
    for (std::size_t index = 0; index < _badgeRewards.size(); ++index) {
        _badgeRewards[index] =
            _addFigure("rewardAt" + std::to_string(index + 1), Texts::result(), TextFields::filterGlimon());
    }
}

void ZoneSheet::reset()
{
    // A skipped account leaves the hurried value behind, which would speed up the next one.
    _coef = 1;
    _blank();
    _panel->child("zoneFailed").setScale(1);
    _screen->child("starIcon").setAlpha(0);
    _screen->text("stars").setText("");
    Reveal::drawMarks(_panel->child<Clip>("prisoners"), {});
    Reveal::drawMarks(_panel->child<Clip>("missions"), {});
    _panel->child("badges").setAlpha(1);
    for (const Ref<TextFieldMax>& reward : _badgeRewards)
        reward->setText("");
}

void ZoneSheet::display()
{
    Global::stage().send(ShellEvent::HIDE_CONTROL);
    _ended = false;
    _openAndBank();
    // Drawn from the temporary stats, so the badges first appear as they were before the run;
    // _showBadges reveals the new ones later.
    ZonesStats::displayBadges(ZonesStats::perfectTemp(), ZonesStats::statusTemp(), SequenceManager::zone(),
                              _panel->child<Clip>("badges"));
    if (won()) {
        _screen->child("starIcon").setAlpha(1);
        _screen->text("stars").setText(std::to_string(StarsManager::total()));
    }
    // Both listeners go at the first skip or at the end, whichever comes first.
    Global::stage().listen(Event::KEY_DOWN, {this, &ZoneSheet::_pressKey});
    Global::stage().listen(Event::CLICK, {this, &ZoneSheet::_skip});
}

// The total is read here and not raised, so the star has to be counted before this call.
void ZoneSheet::takeStar()
{
    Node& icon = _screen->child("starIcon");
    Menu::createParticles(particles(), icon.x(), STAR_ICON_Y);
    dip(icon, STAR_ICON_Y, 1);
    _screen->text("stars").setText(std::to_string(StarsManager::total()));
    // A hurried account can end, and save, before its last star has been revealed.
    if (_ended)
        SaveManager::saveRessource();
}

// Badge rewards share the panel with other glimon icons and start at the fourth: index 0 shows
// glimon4. An index above 2 throws from at.
void ZoneSheet::showBadgeReward(int index)
{
    _panel->child("glimon" + std::to_string(4 + index)).setAlpha(1);
    _badgeRewards.at(index)->setAlpha(1);
    _badgeRewards.at(index)->setText(std::to_string(GlimonsManager::badgeReward()));
}

void ZoneSheet::_showLine(int line)
{
    const int zone = SequenceManager::zone();
    switch (line) {
    case TITLE:
        won() ? _showCleared() : _showFailed();
        // A counter below zero makes the title last longer: by 24 normally, by 8.4 once a skip has
        // set the factor to 0.35.
        _delayNext->setCounter(-24 * _coef);
        break;
    case PRISONERS:
        _waitForStars(
            ZonesStats::displayPrisonersResult(zone, _panel->child<Clip>("prisoners"), REVEAL_SPACING),
            ZonesStats::prisonersTemp());
        break;
    case MISSIONS:
        _waitForStars(
            ZonesStats::displayMissionsResult(zone, _panel->child<Clip>("missions"), REVEAL_SPACING),
            ZonesStats::missionsTemp());
        break;
    case LOOT: _showLoot(); break;
    case KILLS: _showKills(); break;
    case TOTAL: _showTotal(); break;
    // A lost run has no badges to show, so the line is passed at once instead of leaving an empty
    // wait.
    case BADGES: won() ? _showBadges() : _delayNext->force(); break;
    case END: _end(); break;
    }
}

void ZoneSheet::_showCleared()
{
    Sounds::success1().read(0.7);
    _typeTitle("ZONE " + std::to_string(SequenceManager::zone()) + " CLEARED");
    _delayParticle = make<Delay>(2, 1, 1, 5, callback(&ZoneSheet::_burst));
    _delayParticle->start();
}

void ZoneSheet::_burst()
{
    // The bursts walk to the right with the loop count: 1 gives an x of 327, 2 gives 384.
    Menu::createParticles(particles(), 270 + 57 * _delayParticle->loopCnt(), 65);
}

// Setting the loop count to MISSIONS, which is 3, makes LOOT, 4, the next line, so the two star
// lines are never shown. The stamp shrinks from three times its size, and the sound waits for it
// to land.
void ZoneSheet::_showFailed()
{
    _screen->playFrom(LOST_FRAME);
    _panel->child("fallen").setAlpha(1);
    _typeTitle("ZONE " + std::to_string(SequenceManager::zone()));
    tween(_panel->child("zoneFailed"), frames(12))
        .fromTo(Prop::scale, 3, 1)
        .fromTo(Prop::alpha, 0, 1)
        .ease(Ease::quintIn)
        .delay(10)
        .onComplete([] { Sounds::impact().read(0.45); });
    // A lost run earns no stars.
    _delayNext->setLoopCnt(MISSIONS);
}

// Each revealed star adds 15 to the wait, so two add 30. When everything in the zone was complete
// before the run, there is nothing new to watch and the next line is forced.
void ZoneSheet::_waitForStars(int count, const ZonesStats::MarksTable& before)
{
    _postpone(count * REVEAL_SPACING);
    if (ZonesStats::allComplete(before, SequenceManager::zone()))
        _delayNext->force();
}

void ZoneSheet::_showBadges()
{
    // Counts the badges newly revealed, and pays for them in one sum: two badges at a reward of 50
    // would pay 100. With none, no payment is started and no wait is added.
    const int count = countOf(ZonesStats::displayBadgesResult(SequenceManager::zone(),
                                                              _panel->child<Clip>("badges"), REVEAL_SPACING));
    if (count > 0)
        _pay(GlimonsManager::badgeReward() * count, BANK_COUNT_FRAMES);
    _postpone(count * REVEAL_SPACING);
}

void ZoneSheet::_end()
{
    _stopLines();
    // The bursts exist only after a cleared zone, and a hurried account may end before they are
    // done. The pointer also survives from an earlier win, so it can be set after a loss.
    if (_delayParticle)
        _delayParticle->stop();
    // Enter and Space must stop meaning skip before the result buttons appear, where the same keys
    // choose the next run.
    _forbidSkip();
    _ended = true;
    Main::game().endGameResults();
}

void ZoneSheet::_pressKey(const Event& event)
{
    if (event.keyCode == Keys::space || event.keyCode == Keys::enter)
        _skip();
}

// Hurries the account rather than jumping to its end: the remaining lines still run, because the
// payments and the final save hang on them. Forbidding the skip first makes it work once per
// account.
void ZoneSheet::_skip()
{
    _forbidSkip();
    // Jumping to the label again would replay that part of the timeline.
    if (_screen->currentLabel() != "skip")
        _screen->playFrom("skip");
    _coef = HURRIED;
    _delayNext->setDelayMin(0);
    _delayNext->force();
    _finishTotal();
}

void ZoneSheet::_forbidSkip()
{
    Global::stage().unlisten(Event::KEY_DOWN, {this, &ZoneSheet::_pressKey});
    Global::stage().unlisten(Event::CLICK, {this, &ZoneSheet::_skip});
}

// Made at the first call and then reused, so settings such as _coef carry over between runs until
// reset puts them back.
ZoneSheet& sheet()
{
    static const Ref<ZoneSheet> instance = make<ZoneSheet>();
    return *instance;
}

} // namespace

void GameResult::reset()
{
    sheet().reset();
}

void GameResult::display()
{
    sheet().display();
}

void GameResult::displayNewStar()
{
    sheet().takeStar();
}

void GameResult::displayBadgeReward(int index)
{
    sheet().showBadgeReward(index);
}

Container& GameResult::particles()
{
    return sheet().particles();
}

} // namespace thornvale
