/*
 * Shows a run's earnings line by line and moves them into the bank's counter, with coins flying
 * across. The real total changes once, in _openAndBank(), while the counter still shows the old
 * amount kept in _glimonTemp; _showTotal() later counts from there to the new one. The steps of
 * that count call _countStep(), which sends out a coin on every third. _blank() clears what an
 * earlier result left on the screen.
 */
#include "module/interfaces/results/EarningsSheet.h"

#include "kit/utils/Service.h"
#include "module/game/GlimonsManager.h"
#include "module/interfaces/TextFields.h"
#include "module/interfaces/Texts.h"
#include "module/system/Sounds.h"
#include "module/system/Upgrades.h"
#include "platform/library/Library.h"
#include "platform/tween/Tween.h"

#include <sstream>

namespace thornvale {

namespace {

constexpr double LINE_COUNT_FRAMES = 5;
constexpr double REST_AFTER_TOTAL = 15;
constexpr int STEPS_PER_COIN = 3;
constexpr double COIN_FLIGHT_FRAMES = 9;

std::string multiplierText()
{
    // A stream writes a factor of 1.5 as x1.5, where std::to_string would give 1.500000.
    std::ostringstream text;
    text << 'x' << Upgrades::glimons();
    return text.str();
}

} // namespace

void EarningsSheet::init(Screen& screen)
{
    ResultSheet::init(screen);
    _particles = make<Container>();
    _particles->mouseEnabled = false;
    _particles->mouseChildren = false;
    _glimonsLoot = _addFigure("lootAt", Texts::result(), TextFields::filterGlimon());
    _glimonsKills = _addFigure("killsAt", Texts::result(), TextFields::filterGlimon());
    _glimonsGameTotal = _addFigure("totalAt", Texts::resultTotal(), TextFields::filterGlimon());
}

void EarningsSheet::_blank()
{
    _title->setText("");
    for (const Ref<Node>& child : _panel->children())
        child->setAlpha(0);
    // The counter and its icon belong to the screen, not the panel, so the loop above misses them.
    _glimonsTotal->setAlpha(0);
    _screen->child("glimonIcon").setAlpha(0);
    _particles->removeChildren();
    _totalCounted = false;
}

void EarningsSheet::_openAndBank()
{
    _open();
    _screen->addChild(*_particles);
    _screen->child("glimonIcon").setAlpha(1);
    // Read before updateTotal() changes the bank, and after _open() has written the old total on
    // the counter.
    _glimonTemp = GlimonsManager::total();
    GlimonsManager::updateTotal();
}

void EarningsSheet::_showLoot()
{
    _panel->child("glimon1").setAlpha(1);
    _popLabel("textLoot", "LOOT COLLECTED");
    _popValue(*_glimonsLoot, GlimonsManager::loot(), LINE_COUNT_FRAMES, "+");
}

void EarningsSheet::_showKills()
{
    _panel->child("glimon2").setAlpha(1);
    _popLabel("textKills", "ENEMY KILLED");
    _popValue(*_glimonsKills, GlimonsManager::kills(), LINE_COUNT_FRAMES, "+");
}

void EarningsSheet::_showTotal()
{
    _totalCounted = GlimonsManager::gameTotal() > 0;
    const double duration = _totalCounted ? BANK_COUNT_FRAMES : 0;
    _panel->child("glimon3").setAlpha(1);
    _popLabel("textBonus", multiplierText());
    _popLabel("textGlimonsTotal", "TOTAL GLIMONS");
    _popValue(*_glimonsGameTotal, GlimonsManager::gameTotalUpgraded(), duration);

    _countBank(_glimonTemp, duration);
    _glimonsTotal->listen(InterfaceEvent::TEXT_INCREASE, {this, &EarningsSheet::_countStep});
    // A lower counter means a longer wait. With 12 frames between lines, a count of 30 and a
    // coefficient of 1, it becomes 12 - 30 - 15 = -33, so the next line waits until the count and
    // a rest are over.
    _delayNext->setCounter((_delayNext->delayMin() - duration - REST_AFTER_TOTAL) * _coef);
}

void EarningsSheet::_finishTotal()
{
    // _blank() clears the flag, so a call made before the total's line stops nothing.
    if (_totalCounted)
        _glimonsGameTotal->stopIncrease();
}

void EarningsSheet::_stopLines()
{
    _glimonsTotal->unlisten(InterfaceEvent::TEXT_INCREASE, {this, &EarningsSheet::_countStep});
    _delayNext->stop();
}

void EarningsSheet::_countStep()
{
    _transferCnt = (_transferCnt + 1) % STEPS_PER_COIN;
    if (_transferCnt != 0)
        return;

    const Node& source = _panel->child("glimon3");
    Clip& coin = _particles->addChild(create("GlimonIcon"));
    coin.setPosition(Service::x(source), Service::y(source));
    Sounds::glimonsCount().read(0.13);
    tween(coin, frames(COIN_FLIGHT_FRAMES))
        .to(Prop::x, BANK_ICON.x)
        .to(Prop::y, BANK_ICON.y)
        .onComplete(guard([this, &coin] {
            coin.remove();
            _bounceBankIcon(_screen->child("glimonIcon"));
        }));
}

} // namespace thornvale
