/*
 * Picks a power-up at random, announces it and starts it for its tabled time plus the shop's
 * extension, and hands out the same four objects to callers that ask about one of them. The
 * objects are made on first use and then kept, so stop() also creates those that had not been
 * needed yet.
 */
#include "module/game/BonusManager.h"

#include "kit/utils/Maths.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/InfoBox.h"
#include "module/interfaces/TextFields.h"
#include "module/interfaces/Texts.h"
#include "module/system/ShopItems.h"
#include "module/system/Sounds.h"

namespace thornvale {

namespace {

// The order must match the rows of POWER_UPS, because these values index both that table and the
// array of objects in bonus().
enum Index { INFINITE_PROJ, INVINCIBLE, MAGNET, DOUBLE_COIN, COUNT };

struct PowerUp {
    std::string_view icon;
    const char* title;
    int durationS;
};

constexpr PowerUp POWER_UPS[COUNT] = {
    {"BonusInfiniteProj", "INFINITE AMMO", 12},
    {"BonusInvincible", "INVINCIBLE", 10},
    {"BonusMagnet", "MAGNET", 20},
    {"BonusDoubleCoin", "DOUBLE GLIMONS", 20},
};

Bonus& bonus(int index)
{
    static Ref<Bonus> bonuses[COUNT];
    if (!bonuses[index])
        bonuses[index] = make<Bonus>(POWER_UPS[index].icon, POWER_UPS[index].title);
    return *bonuses[index];
}

} // namespace

void BonusManager::add()
{
    const int index = Maths::randInt(std::size(POWER_UPS));
    make<InfoBox>(bonus(index).title(), HudManager::infoBoxes(), 400, 180, 50, 60, Texts::infoBox(),
                  TextFields::filterBrownLarge());
    Sounds::notification().read(0.5);
    // A magnet with a shop extension of 5 runs for 20 + 5 = 25 seconds.
    bonus(index).start(POWER_UPS[index].durationS + ShopItems::bonus());
}

void BonusManager::stop()
{
    for (int index = 0; index < COUNT; ++index)
        bonus(index).stop();
}

Bonus& BonusManager::infiniteProj()
{
    return bonus(INFINITE_PROJ);
}

Bonus& BonusManager::invincible()
{
    return bonus(INVINCIBLE);
}

Bonus& BonusManager::magnet()
{
    return bonus(MAGNET);
}

Bonus& BonusManager::doubleCoin()
{
    return bonus(DOUBLE_COIN);
}

} // namespace thornvale
