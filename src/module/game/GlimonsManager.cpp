/*
 * Counts what a run earns, split into loot and kills, and pays more for kills that follow one
 * another quickly. increaseByKill() applies the combo and passes the result to increase(), which
 * doubles it under the coin bonus, books it and floats the gain above the hero. Each kill restarts
 * a timer that calls resetCombo() when it runs out. The earnings reach the bank only through
 * updateTotal(), which does not clear them, so it must be called once per run and before start()
 * does.
 */
#include "module/game/GlimonsManager.h"

#include "kit/utils/Delay.h"
#include "kit/utils/Service.h"
#include "kit/utils/VennickAPI.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/events/AwardEvent.h"
#include "module/game/BonusManager.h"
#include "module/game/Game.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/InfoBox.h"
#include "module/interfaces/TextFields.h"
#include "module/interfaces/Texts.h"
#include "module/system/Missions.h"
#include "module/system/ShopItems.h"
#include "module/system/StatsManager.h"
#include "module/system/Upgrades.h"
#include "platform/library/Library.h"

#include <algorithm>

namespace thornvale {

namespace {

struct Earnings {
    int total = 0;
    int loot = 0;
    int kills = 0;
    int combo = 0;
};

Earnings& state()
{
    static Earnings earnings;
    return earnings;
}

/// The window in which the next kill extends the combo.
Delay& comboTimer()
{
    static const Ref<Delay> timer =
        make<Delay>(GlimonsManager::COMBO_DELAY, 1, 0, 1, GlimonsManager::resetCombo);
    return *timer;
}

Clip& comboBar()
{
    static const Ref<Clip> bar = create("ComboBar");
    return *bar;
}

/// Cuts to a whole number, without losing one where the product only just misses it by rounding.
int wholePart(double product)
{
    // In floating point, 1.15 * 100 comes out just under 115 and would be cut to 114; the small
    // addition brings it to 115.
    return static_cast<int>(product + 1e-6);
}

} // namespace

void GlimonsManager::init()
{
    setTotal(0);
}

void GlimonsManager::start(bool continued)
{
    // A continued run keeps its earnings, while the combo starts over in either case.
    if (!continued)
        state().loot = state().kills = 0;
    state().combo = 0;
    stop();
    // The timer is made only once, so the shop's extension has to be applied again at each start.
    comboTimer().setDelayMin(COMBO_DELAY + ShopItems::combo());
}

void GlimonsManager::stop()
{
    comboTimer().stop();
    Frames::unlisten(&_manageBar);
}

void GlimonsManager::pause()
{
    // Only the redrawing of the bar is halted here; the combo timer itself is not touched.
    Frames::unlisten(&_manageBar);
}

void GlimonsManager::resume()
{
    if (comboTimer().enabled())
        Frames::listen(&_manageBar);
}

void GlimonsManager::increase(int value, Category category)
{
    if (BonusManager::doubleCoin().active())
        value *= 2;
    (category == Category::loot ? state().loot : state().kills) += value;

    const Prowler& hero = Main::game().prowler();
    Container& layer = HudManager::infoBoxes();
    // Each box already in the layer lifts the new one by 10, so that gains in quick succession do
    // not cover one another.
    const double y = hero.y() - 60 - 10 * layer.numChildren();
    // A gain of 14 gives a size of 20 + 10 = 30, and from 63 upwards the size stays at 65.
    const int size = std::clamp(wholePart(20 + value / 1.4), 20, 65);
    const Ref<InfoBox> gain = make<InfoBox>("+ " + std::to_string(value), layer, hero.x(), y, 30, size,
                                            Texts::infoBox(), TextFields::filterGlimon());
    gain->bounce(55, Maths::rand(140) - 70);
}

void GlimonsManager::increaseByKill(int value)
{
    int& combo = state().combo;
    comboTimer().resetCounter();
    // A timer still running means that this kill extends a chain; the first kill of a chain shows
    // no combo.
    if (comboTimer().running())
        _showCombo();
    // combo still counts only the kills before this one. A first kill worth 10 pays 10, and the
    // third, with combo at 2, pays 10 * 1.6 = 16.
    increase(wholePart(value * (1 + COMBO_BONUS * combo)), Category::kills);
    ++combo;
    Missions::dispatch(AwardEvent::COMBO_ + std::to_string(combo));
    comboTimer().start();
}

void GlimonsManager::_showCombo()
{
    const int step = state().combo + 1;
    Container& layer = HudManager::comboBoxes();
    // This takes the bar off as well, which is why it is added again below.
    layer.removeChildren();
    make<InfoBox>("Combo x" + std::to_string(step) + " !", layer, 400, 80, comboTimer().delayMin(),
                  std::min(25 + 2 * state().combo, 45), Texts::comboBox(), TextFields::filterBrownLarge());
    if (StatsManager::general().storeMax("bestCombo", step))
        VennickAPI::submit("BestCombo", step);

    layer.addChild(comboBar());
    comboBar().setPosition(400, 118);
    // The bar is reused, so it is scaled right away instead of keeping its old width until the
    // next frame.
    _manageBar();
    Frames::listen(&_manageBar);
}

void GlimonsManager::_manageBar()
{
    comboBar().setScaleX(1 - comboTimer().progress());
}

void GlimonsManager::resetCombo()
{
    HudManager::comboBoxes().removeChildren();
    state().combo = 0;
    stop();
}

void GlimonsManager::updateTotal()
{
    state().total += gameTotalUpgraded();
}

int GlimonsManager::total()
{
    return state().total;
}

void GlimonsManager::setTotal(int total)
{
    state().total = total;
}

int GlimonsManager::combo()
{
    return state().combo;
}

int GlimonsManager::loot()
{
    return state().loot;
}

int GlimonsManager::kills()
{
    return state().kills;
}

int GlimonsManager::gameTotal()
{
    return loot() + kills();
}

int GlimonsManager::gameTotalUpgraded()
{
    // The upgrade is applied to the sum and not to each gain, so gameTotal() and its formatted
    // text show the amount before it.
    return wholePart(gameTotal() * Upgrades::glimons());
}

std::string GlimonsManager::gameTotalFormated()
{
    return Service::formatUsCurrency(gameTotal());
}

std::string GlimonsManager::totalFormated()
{
    return Service::formatUsCurrency(total());
}

int GlimonsManager::badgeReward()
{
    // Zone 0 pays 100 and zone 3 pays 400.
    return 100 + 100 * SequenceManager::zone();
}

} // namespace thornvale
