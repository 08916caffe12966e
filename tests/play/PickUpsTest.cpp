/*
 * Checks what lies on the road for the hero to take: loot, armor, projectiles, challenge items,
 * chests, flowers and the spirit girls who want them, and then the power-ups and kill combos. A
 * test usually starts an empty run, lays a chunk of items described in XML, steps some frames and
 * reads the managers that hold loot, armor, score or bonuses. Items that appear by chance are laid
 * in bulk or tried many times, and the share shown is compared with a tolerance. Those managers
 * are shared by the whole game, so values that matter are set after the run has started.
 */
#include "support/LevelFixture.h"

#include "module/characters/Hand.h"
#include "module/events/AwardEvent.h"
#include "module/game/Bonus.h"
#include "module/game/BonusManager.h"
#include "module/game/Challenge.h"
#include "module/game/GlimonsManager.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/buttons/ButtonWiki.h"
#include "module/system/ShopItems.h"
#include "module/system/Upgrades.h"
#include "platform/audio/Audio.h"

#include <algorithm>
#include <set>

namespace thornvale {

namespace {

using PickUps = LevelFixture;

// Builds one place element at the height where the hero picks things up by running. For example,
// onTheRoad("Cup") gives symbol Cup at x 60, y -40 with a repeat of 1. No stepX is written, so a
// larger count adds copies without asking for any spacing.
std::string onTheRoad(const std::string& symbol, int x = 60, int count = 1)
{
    return "<place symbol=\"" + symbol + "\" y=\"-40\" x=\"" + std::to_string(x) + "\" repeat=\"" +
           std::to_string(count) + "\"/>";
}

// Looks only at direct children and skips invisible ones, so an item that is in the chunk but
// hidden does not count.
long countShown(const Container& chunk, std::string_view symbol)
{
    return std::ranges::count_if(chunk.children(), [&](const Ref<Node>& child) {
        return child->visible() && child->className() == symbol;
    });
}

TEST_F(PickUps, LootAppearsFromItsZoneOnAndPaysItsValue)
{
    struct Case {
        std::string kind;
        int zone;
        int value;
    };
    const Case cases[] = {{"Glimon1", 0, 1},  {"Glimon2", 0, 3},   {"Glimon3", 0, 6},   {"Purse", 2, 15},
                          {"Cup", 3, 25},     {"Lamp", 4, 30},     {"Helmet", 5, 50},   {"Crown", 6, 60},
                          {"Pearl", 7, 10},   {"Sapphire", 7, 80}, {"Emerald", 8, 100}, {"Ruby", 9, 150},
                          {"Cross", 10, 1000}};
    for (const auto& [kind, zone, value] : cases) {
        // Each kind is tried in the zone before its own and in its own. The Purse is laid in zone
        // 1, where it must pay nothing, and in zone 2, where it pays 15. Kinds of zone 0 have no
        // zone before them and are tried once.
        for (int played = std::max(zone - 1, 0); played <= zone; ++played) {
            startEmpty(played);
            const auto awards = make<EventCounter>(Global::stage(), "award" + kind + "Got");
            lay(onTheRoad(kind));
            play.step(20);
            EXPECT_EQ(GlimonsManager::loot(), played == zone ? value : 0) << kind << " in zone " << played;
            // The award is expected once in the kind's own zone, except in zone 0, which is the
            // tutorial: a Glimon1 there pays 1 but sends no award.
            EXPECT_EQ(awards->count, played == zone && zone > 0) << kind;
        }
    }
    EXPECT_TRUE(ButtonWiki::isNew("loot", "ruby"));
    EXPECT_FALSE(ButtonWiki::isUnlocked("loot", "glimon1")) << "the tutorial records nothing";
}

TEST_F(PickUps, ATakenItemFliesOnThroughAPauseAndGoes)
{
    startEmpty();
    const auto chunk = lay(onTheRoad("Ruby"));
    const Ref<Node> ruby = chunk->children().front();
    // A taken item leaves its chunk and becomes a child of the stage, and that move marks the
    // moment of the pick-up. The pause comes while the item is still flying.
    ASSERT_GT(framesUntil([&] { return ruby->parent() == &Global::stage(); }, 20), 0);
    play.press(PAUSE, 40);
    EXPECT_FALSE(ruby->onStage());
}

TEST_F(PickUps, ArmorLiesOnlyWhileItIsNeededAndOneAtATime)
{
    startEmpty();
    EXPECT_EQ(countShown(*lay(onTheRoad("ArmorItem", 900, 40)), "ArmorItem"), 0);

    HudManager::setNbArmor(0);
    // With no armor left, one of the forty copies shows. Gaining armor afterwards hides that one
    // too, within a single step, so the need is checked while the item lies there and not just
    // when it is laid.
    const auto far = lay(onTheRoad("ArmorItem", 900, 40));
    EXPECT_EQ(countShown(*far, "ArmorItem"), 1);
    HudManager::setNbArmor(1);
    play.step();
    EXPECT_EQ(countShown(*far, "ArmorItem"), 0);

    HudManager::setNbArmor(0);
    // All forty copies lie within reach, yet the hero ends with one armor.
    lay(onTheRoad("ArmorItem", 60, 40));
    play.step(20);
    EXPECT_EQ(HudManager::nbArmor(), 1);
}

TEST_F(PickUps, TheFirstProjectileEverIsExplainedOverThePausedRun)
{
    // The count of projectiles ever taken must be zero, or the first pick-up would not open the
    // explanation.
    StatsManager::general().set("projectileitemGot", 0);
    startEmpty(Harness::Mode::challenge, 10);
    const int carried = HudManager::nbProj();
    lay(onTheRoad("ProjectileItem") + onTheRoad("ProjectileItem", 200));
    ASSERT_GT(framesUntilShown("newItem"), 0);
    EXPECT_TRUE(game().gamePaused());
    play.step(30);
    // Closing the explanation lets the run go on to the second item. That one is added as well but
    // opens nothing, as the run is no longer paused at the end.
    play.press(ENTER, 100);
    EXPECT_FALSE(game().gamePaused());
    EXPECT_EQ(HudManager::nbProj(), carried + 2);
}

TEST_F(PickUps, ProjectilesAppearByLuckModeAndNeed)
{
    const auto percentShown = [&] {
        // One chunk holds a thousand copies far ahead of the hero, so dividing by ten gives
        // percent: 400 shown are 40. With that many independent draws the share strays by about
        // 1.5 points, well inside the tolerance of 5.
        return countShown(*lay(onTheRoad("ProjectileItem", 900, 1000)), "ProjectileItem") / 10.0;
    };
    startEmpty();
    EXPECT_NEAR(percentShown(), 40, 5);
    Upgrades::setLevel(Upgrades::LUCK, 5);
    EXPECT_NEAR(percentShown(), 60, 5);
    startEmpty(Harness::Mode::survival, 0);
    EXPECT_NEAR(percentShown(), 45, 5);

    HudManager::setNbProj(99);
    EXPECT_EQ(percentShown(), 0);
    const auto chunk = lay(onTheRoad("ProjectileBarrel", 900));
    // The barrel is checked after two steps, while the single projectiles above are counted as
    // soon as they are laid.
    play.step(2);
    EXPECT_EQ(countShown(*chunk, "ProjectileBarrel"), 0);
    startEmpty(Harness::Mode::challenge, 10);
    EXPECT_EQ(percentShown(), 100);
}

TEST_F(PickUps, CoinsAndFeathersScoreATimedChallenge)
{
    startEmpty(Harness::Mode::challenge, 1);
    // The coin at y -300 is out of reach and becomes the one miss, somewhere between frames 86 and
    // 136. Unlike in the endless acrobat below, the run goes on after it.
    lay(onTheRoad("Coin") + onTheRoad("Feather") + R"(<place symbol="Coin" x="60" y="-300"/>)");
    play.step(86);
    EXPECT_EQ(Challenge::miss(), 0);
    play.step(50);
    EXPECT_EQ(Challenge::miss(), 1);
    EXPECT_EQ(Challenge::score(), 670);
    EXPECT_TRUE(game().running());
}

TEST_F(PickUps, EachCoinRingsOnItsOwn)
{
    startEmpty(Harness::Mode::challenge, 1);
    lay(R"(<place symbol="Coin" x="60" y="-40" repeat="2" stepX="30"/>)");
    ASSERT_TRUE(play.stepUntil([] { return Challenge::got() == 2; }, 120));
    // Both rings must be in the list at the same time, so the second coin may neither cut off the
    // first sound nor be swallowed by it.
    EXPECT_EQ(std::ranges::count(Audio::playing(), "CoinCollect"), 2);
}

TEST_F(PickUps, TheThirdMissEndsAnEndlessAcrobat)
{
    startEmpty(Harness::Mode::challenge, 15);
    // Twelve feathers lie in the hero's way and three hang too high, 100 pixels apart. At frame
    // 110 one life is left, and the last miss ends the run within ten more frames. The misses take
    // nothing from the score, which stays at 12 * 600 = 7200.
    lay(onTheRoad("Feather", 60, 12) + R"(<place symbol="Feather" y="-300" repeat="3" stepX="100"/>)");
    play.step(110);
    EXPECT_EQ(Challenge::life(), 1);
    EXPECT_TRUE(game().running());
    play.step(10);
    EXPECT_TRUE(play.shows("challengeResult"));
    EXPECT_EQ(Challenge::score(), 12 * 600);
}

TEST_F(PickUps, AChestThrowsSixPiecesOfTheZonesLoot)
{
    const std::string chest = R"(<place symbol="Chest" x="60" y="-10"/>)";
    startEmpty(2);
    EXPECT_EQ(countShown(*lay(chest), "Chest"), 0);

    startEmpty(3);
    lay(chest);
    play.step(70);
    double pieces = 0;
    for (const std::string kind : {"glimon1", "glimon2", "glimon3", "purse", "cup"}) {
        // If no kind comes twice in a row, one kind can fill at most every other place among six,
        // which is three.
        EXPECT_LE(StatsManager::general().get(kind + "Got"), 3) << "twice in a row: " << kind;
        pieces += StatsManager::general().get(kind + "Got");
    }
    EXPECT_EQ(pieces, 6);
}

TEST_F(PickUps, TheMagnetPullsWhatIsOnScreenButNeverArmor)
{
    startEmpty(10, 0);
    HudManager::setNbArmor(0);
    BonusManager::magnet().start(20);
    // The ruby at 500 is pulled in and the cup one pixel further is not: with both, the loot would
    // be 150 + 25 = 175.
    lay(R"(<place symbol="Ruby" x="500" y="-400"/><place symbol="Cup" x="501" y="-400"/>)" +
        onTheRoad("ArmorItem", 100, 40));
    play.step(60);
    EXPECT_EQ(GlimonsManager::loot(), 150);
    EXPECT_EQ(HudManager::nbArmor(), 0);
}

TEST_F(PickUps, ASpiritGirlTradesAPowerUpForTheFlower)
{
    // A girl appears by chance, at about 75 percent as measured in a later test. Twenty copies
    // make it almost certain that one shows, and no more than one may.
    const std::string girls = R"(<place symbol="Glimette" x="100" y="-10" repeat="20"/>)";
    startEmpty(3);
    // The hand is still empty, so no girl shows, and only one of the three flowers does.
    const auto early = lay(girls + onTheRoad("Flower", 60, 3));
    play.step();
    EXPECT_EQ(countShown(*early, "Flower"), 1);
    EXPECT_EQ(countShown(*early, "Glimette"), 0);
    play.step(40);
    ASSERT_TRUE(Hand::hasFlower());

    const auto gifts = make<EventCounter>(Global::stage(), AwardEvent::FLOWER_GAVE);
    const auto late = lay(girls + onTheRoad("Flower"));
    play.step(40);
    EXPECT_EQ(countShown(*late, "Glimette"), 1);
    EXPECT_EQ(gifts->count, 1);
    EXPECT_FALSE(Hand::hasFlower());
    EXPECT_EQ(HudManager::bonus().numChildren(), 1);
}

TEST_F(PickUps, FlowersAndSpiritGirlsAppearByZoneLuckAndChance)
{
    const auto percentShown = [&](const std::string& symbol) {
        constexpr int TRIES = 400;
        int shown = 0;
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            // Each try needs a chunk of its own, because a chunk with several flowers shows just
            // one. The chunk is removed after counting, so the tries do not pile up.
            const auto chunk = lay(onTheRoad(symbol, 900));
            play.step();
            shown += static_cast<int>(countShown(*chunk, symbol));
            chunk->remove();
        }
        return 100.0 * shown / TRIES;
    };
    startEmpty(2);
    EXPECT_EQ(percentShown("Flower"), 0);
    startEmpty(3);
    EXPECT_EQ(percentShown("Flower"), 100);
    startEmpty(4);
    EXPECT_NEAR(percentShown("Flower"), 20, 6);
    Upgrades::setLevel(Upgrades::LUCK, 5);
    // Luck at level 5 raises 20 to 20 + 20 / 1.5, about 33.3 percent. Survival is held to the same
    // figure in its third zone, where a normal zone 3 would show the flower every time.
    EXPECT_NEAR(percentShown("Flower"), 20 + 20 / 1.5, 7);
    startEmpty(Harness::Mode::survival, 0);
    SequenceManager::setZone(3);
    EXPECT_NEAR(percentShown("Flower"), 20 + 20 / 1.5, 7) << "survival's third zone introduces nothing";

    startEmpty(3);
    EXPECT_EQ(percentShown("Glimette"), 0) << "an empty hand";
    Hand::setHasFlower(true);
    EXPECT_NEAR(percentShown("Glimette"), 75, 6);
}

TEST_F(PickUps, TheFlowerIsLost200PixelsPastTheGirl)
{
    startEmpty(3);
    Hand::setHasFlower(true);
    // The girls hang at y -300, out of reach, so the flower is lost without a trade and the row of
    // power-ups stays empty.
    lay(R"(<place symbol="Glimette" y="-300" repeat="20"/>)");
    EXPECT_EQ(framesUntil([] { return !Hand::hasFlower(); }), 41);
    EXPECT_EQ(HudManager::bonus().numChildren(), 0);
}

TEST_F(PickUps, APowerUpLastsItsTimeWhateverThePausesAndTheRowClosesUp)
{
    startEmpty();
    BonusManager::invincible().start(10);
    BonusManager::magnet().start(20);
    play.step(100);
    const Node& second = HudManager::bonus().childAt(1);
    EXPECT_EQ(second.x(), 105);
    takeABreak();
    // 100 frames have passed before the break, and 100 + 201 = 301, one more than 10 seconds at 30
    // frames each. The break itself must not count.
    EXPECT_EQ(framesUntil([] { return !BonusManager::invincible().active(); }), 201);
    play.step(10);
    EXPECT_EQ(second.x(), 40);
    // Ten steps after frame 301 make 311, and 201 more reach 512, where the magnet starts to fade.
    // The 89 that follow end at 601, one frame past its 20 seconds.
    EXPECT_EQ(framesUntil([&] { return second.alpha() < 1; }), 511 - 311 + 1);
    EXPECT_EQ(framesUntil([] { return !BonusManager::magnet().active(); }), 89);
}

TEST_F(PickUps, EachPowerUpLastsItsOwnTimeAndTheAmuletAddsFiveSeconds)
{
    const std::vector<std::pair<Bonus*, int>> seconds = {{&BonusManager::infiniteProj(), 12},
                                                         {&BonusManager::invincible(), 10},
                                                         {&BonusManager::magnet(), 20},
                                                         {&BonusManager::doubleCoin(), 20}};
    for (const bool amulet : {false, true}) {
        ShopItems::setBought(ShopItems::AMULET, amulet);
        std::set<Bonus*> met;
        // The power-up is drawn at random, so fresh runs are started until all four have been met,
        // with 40 draws as the limit. A kind that comes up again is simply measured again.
        for (int draw = 0; draw < 40 && met.size() < seconds.size(); ++draw) {
            startEmpty();
            BonusManager::add();
            const auto active =
                std::ranges::find_if(seconds, [](const auto& entry) { return entry.first->active(); });
            ASSERT_NE(active, seconds.end());
            met.insert(active->first);
            SCOPED_TRACE(active->first->title());
            // The bool counts as 0 or 1, so 12 seconds give 12 * 30 + 1 = 361 frames without the
            // amulet and 17 * 30 + 1 = 511 with it.
            EXPECT_EQ(framesUntil([&] { return !active->first->active(); }),
                      (active->second + 5 * amulet) * 30 + 1);
        }
        EXPECT_EQ(met.size(), seconds.size());
    }
}

TEST_F(PickUps, AComboRaisesEachKillUntilItsWindowCloses)
{
    // Returns what one kill worth 5 really adds, so each expected number below already includes
    // the combo and any doubling.
    const auto kill = [] {
        const int before = GlimonsManager::kills();
        GlimonsManager::increaseByKill(5);
        return GlimonsManager::kills() - before;
    };
    startEmpty();
    const auto thirdSteps = make<EventCounter>(Global::stage(), "awardComboX3");
    EXPECT_EQ(kill(), 5);
    play.step(120);
    EXPECT_EQ(kill(), 6);
    takeABreak();
    play.step(120);
    BonusManager::doubleCoin().start(20);
    // The third kill is worth 8 and doubled to 16. The break before it does not use up the window,
    // since only the 120 played frames count.
    EXPECT_EQ(kill(), 16);
    EXPECT_TRUE(play.showsText("Combo x3 !"));
    EXPECT_EQ(thirdSteps->count, 1);
    EXPECT_EQ(StatsManager::general().get("bestCombo"), 3);
    play.step(121);
    // After 121 frames the combo is gone but the doubling still runs, so the kill pays 2 * 5.
    EXPECT_EQ(kill(), 10);

    ShopItems::setBought(ShopItems::GAUNTLET, true);
    startEmpty();
    kill();
    // With the gauntlet a gap of 150 frames keeps the combo alive, where 121 was too long without
    // it.
    play.step(150);
    EXPECT_EQ(kill(), 6);
}

} // namespace

} // namespace thornvale
