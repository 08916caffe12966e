/*
 * Plays the boss fights frame by frame and checks their timing, positions, projectiles, hits and
 * endings. The fixture skips the zone's opening and brings the boss at once: meet() leaves the
 * hero vulnerable, while watch() makes him invincible, so a test can follow the boss's moves
 * undisturbed. Waiting helpers step the game until a move or a projectile appears, so their order
 * in a test is the order of the fight. Later tests replay whole fights under a fixed random seed,
 * to compare paused with unbroken play or to try each moment for an escape.
 */
#include "kit/sounds/SoundMax.h"
#include "module/characters/Projectile.h"
#include "module/characters/enemies/Boss.h"
#include "module/game/Bonus.h"
#include "module/game/BonusManager.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/Screens.h"
#include "module/system/ArenaStats.h"
#include "module/system/SaveManager.h"
#include "module/system/Sounds.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/store/Store.h"
#include "support/LevelFixture.h"

#include <gmock/gmock.h>

namespace thornvale {
namespace {

using testing::ElementsAre;
using Mode = Harness::Mode;

constexpr int KNIGHT_ZONE = 4, ENGINEER_ZONE = 7, WIZARD_ZONE = 10;

class Bosses : public LevelFixture {
protected:
    /// Skips to a zone's fight, with only the skills learned by then.
    void meet(int zone)
    {
        // The skills come before the start, so the zone begins with them.
        play.learnSkillsOf(zone);
        play.start(Mode::zone, zone);
        // The zone's own sequence is stopped and its chunks are cleared before the boss is made,
        // so nothing but the fight is on the way.
        SequenceManager::stop();
        game().sequences().removeChildren();
        SequenceManager::createBoss();
    }

    /// The same, with a hero who can stand and watch.
    void watch(int zone)
    {
        meet(zone);
        BonusManager::invincible().start(1000);
    }

    /// The latest to have come.
    static Boss& boss() { return *game().boss().children().back()->as<Boss>(); }

    int framesUntilMove(std::string_view move)
    {
        // Gives the number of frames waited, or -1 when the move does not come in time.
        return framesUntil([&] { return boss().moveIs(move); });
    }

    /// Waits for the next projectiles, and gives all that leave in that frame.
    std::vector<Ref<Projectile>> nextVolley()
    {
        std::vector<Ref<Projectile>> volley;
        // A copy that also holds the old projectiles. None of them can be freed while waiting, so
        // a new one cannot take an old one's address and pass for known.
        const std::vector<Ref<Node>> known = game().projectiles().children();
        // The search looks through the whole list before it ends, so projectiles that leave
        // together come back together. The result is empty if none appears in time.
        framesUntil([&] {
            for (const Ref<Node>& node : game().projectiles().children())
                if (std::ranges::find(known, node) == known.end())
                    volley.push_back(ref(node->as<Projectile>()));
            return !volley.empty();
        });
        return volley;
    }

    /// The next volley, as "3 FireballMedium".
    std::string nextSpell()
    {
        const auto volley = nextVolley();
        // The count covers the whole volley, but the symbol is that of its first projectile.
        return volley.empty()
                   ? ""
                   : std::to_string(volley.size()) + " " + std::string(volley[0]->graphic().symbol());
    }

    /// Puts the hero on the boss for a frame, and tells whether that was a hit.
    bool touchBoss()
    {
        const int life = boss().life();
        const Point home{hero().x(), hero().y()};
        // One frame is enough for the game to notice the contact. The hero goes back afterwards,
        // so the fight continues as if he had not moved.
        hero().setPosition(boss().x(), boss().y() - 10);
        play.step();
        hero().setPosition(home.x, home.y);
        return boss().life() != life;
    }

    static std::string latestChunk()
    {
        return std::string(game().sequences().children().back()->className());
    }
    static double hitsTaken() { return StatsManager::game().get("nbHitTaken"); }
};

TEST_F(Bosses, EveryBlowIsAnnouncedForEightFrames)
{
    for (const char* move : {"KnightAttackWave", "KnightAttackMulti", "KnightAttackSlash", "MageAttackLarge",
                             "MageAttackThunder", "MageAttackBeam", "MageAttackSpecial", "MageAttackMulti"}) {
        const Ref<Clip> clip = create(move);
        // `calm` counts the harmless frames in a row just before the current one. Harm on frames
        // 12 and 14 finds 11 and then 1, so it is a single blow with enough warning.
        int calm = 0, blows = 0;
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            clip->stopAt(frame);
            const bool harms = clip->currentLabel() == "cast" ||
                               std::ranges::any_of(clip->children(), [](const Ref<Node>& child) {
                                   return child->className() == "EnemyAttack";
                               });
            // The beam's box follows its "cast" by two frames, as one blow.
            if (harms && (blows == 0 || calm > 2)) {
                EXPECT_GE(calm, 8) << move << ", frame " << frame;
                ++blows;
            }
            calm = harms ? 0 : calm + 1;
        }
        // Without a blow found, the check on the warning would never have run.
        EXPECT_GT(blows, 0) << move;
    }
}

TEST_F(Bosses, TheKnightSendsAWaveAndAnswersEachHitWithADashAcrossTheScreen)
{
    watch(KNIGHT_ZONE);
    EXPECT_TRUE(play.showsText("The Black Captain"));
    EXPECT_EQ(framesUntilMove("attackWave"), 157);
    const auto wave = nextVolley();
    ASSERT_EQ(wave.size(), 1u);
    const double from = wave[0]->x();
    play.step();
    // The wave flies left at 18 pixels a frame.
    EXPECT_NEAR(wave[0]->x(), from - 18, 0.01);

    // The boss begins with four lives, so three hits leave 3, 2 and 1, and the one after the loop
    // is the last.
    for (int life = 3; life > 0; --life) {
        ASSERT_GE(framesUntilMove("attackMulti"), 0);
        ASSERT_TRUE(touchBoss());
        EXPECT_EQ(boss().life(), life);
        // The negative sign means that the hero is thrown back to the left.
        EXPECT_EQ(hero().impactX(), -25);
        ASSERT_GT(framesUntilMove("attackSlash"), 0);
        EXPECT_LE(boss().x(), 770);
        play.step(25);
        EXPECT_FALSE(touchBoss());
        // The second argument is the longest wait. A result above 0 says that he got there within
        // 25 frames and was not there already.
        ASSERT_GT(framesUntil([] { return boss().x() == 1000; }, 25), 0);
    }
    ASSERT_GT(framesUntilMove("attackMulti"), 0);
    ASSERT_TRUE(touchBoss());
    EXPECT_TRUE(boss().dead());
    EXPECT_FALSE(play.showsText("The Black Captain"));
    EXPECT_EQ(framesUntilShown("victory"), 90);
}

TEST_F(Bosses, TheKnightParriesAThrowAndLeapsBackInFrontOfAHeroWhoPassesHim)
{
    watch(KNIGHT_ZONE);
    // The first wave leaves only after frame 157, so the next projectile to appear is the hero's
    // own.
    play.step(100);
    HudManager::setNbProj(1);
    play.press(THROW);
    const auto knife = nextVolley();
    // The knife has hit something, yet the boss keeps all his lives.
    ASSERT_GT(framesUntil([&] { return knife.at(0)->hasCollide(); }), 0);
    EXPECT_EQ(boss().life(), 4);

    framesUntil([] { return boss().x() < 300; });
    // Puts the hero behind the boss, who is coming from the right; the leap begins on the very
    // next frame.
    hero().setX(390);
    EXPECT_EQ(framesUntilMove("jumpSalto"), 1);
    framesUntilMove("attackWave");
    EXPECT_GT(boss().x(), hero().x() + 200);
}

TEST_F(Bosses, TheEngineerThrowsThriceThenChargesFromTheAlertAndBringsAWayUp)
{
    watch(ENGINEER_ZONE);
    // The first round announces and starts the charge on the left, the second on the right.
    for (const auto& [alertX, chunk] : {std::pair{50, "SeqEngineer1"}, {750, "SeqEngineer2"}}) {
        framesUntilMove("preAttack");
        // Measures two full throws from one "preAttack" to the next, and stops at the start of the
        // third. The wait for the alert below counts from there.
        for (int thrown = 0; thrown < 2; ++thrown) {
            const auto began = Clock::frame();
            EXPECT_EQ(nextSpell(), "1 Dynamite");
            framesUntilMove("preAttack");
            EXPECT_EQ(Clock::frame() - began, 51);
        }
        const Node* alert = nullptr;
        EXPECT_EQ(framesUntil([&] {
                      for (const Ref<Node>& effect : game().effects().children())
                          alert = effect->className() == "NewAlert" ? effect.get() : alert;
                      return alert != nullptr;
                  }),
                  76);
        EXPECT_EQ(alert->x(), alertX);
        // The charge comes 105 frames after the third "preAttack", and 76 of them went by before
        // the alert, which leaves 29.
        EXPECT_NEAR(framesUntilMove("attackCharge"), 105 - 76, 1);
        EXPECT_EQ(boss().y(), 510);
        // He starts beyond the left edge just when the alert was on the left.
        EXPECT_EQ(boss().x() < 0, alertX == 50);
        play.step(10);
        EXPECT_FALSE(touchBoss());
        framesUntilMove("run");
        // By the time he runs again, the chunk that belongs to this side has come.
        EXPECT_EQ(latestChunk(), chunk);

        framesUntilMove("preAttack");
        ASSERT_TRUE(touchBoss());
        framesUntilMove("attackSpecial");
        EXPECT_EQ(boss().x(), 400);
        EXPECT_EQ(boss().y(), 150);
        // Each of the five throws in this attack is larger than normal size.
        for (int thrown = 0; thrown < 5; ++thrown)
            EXPECT_EQ(nextVolley().at(0)->scaleX(), 1.2);
    }
}

TEST_F(Bosses, AHitOnTheRisingEngineerCallsOffHisChargeAndTheLastOneDownsHim)
{
    watch(ENGINEER_ZONE);
    while (boss().life() > 1) {
        // Each turn waits for one whole throw, so the hit below falls after the third, where the
        // charge would otherwise be prepared.
        for (int thrown = 0; thrown < 3; ++thrown) {
            framesUntilMove("preAttack");
            framesUntilMove("run");
        }
        ASSERT_TRUE(touchBoss());
        // An uninterrupted charge comes about 105 frames after the third "preAttack". A wait of
        // 130 frames without one shows that the hit called it off.
        EXPECT_EQ(framesUntil([] { return boss().moveIs("attackCharge"); }, 130), -1);
    }
    framesUntilMove("preAttack");
    ASSERT_TRUE(touchBoss());
    play.step(40);
    EXPECT_EQ(boss().y(), 560);
}

TEST_F(Bosses, TheWizardIsOnlyWeakAfterThreeFansTheThunderAndTheBeam)
{
    watch(WIZARD_ZONE);
    EXPECT_EQ(framesUntilMove("teleportOut"), 121);
    // The order counts: three fans, then the thunder, with no other projectile between them.
    for (const char* spell : {"3 FireballMedium", "3 FireballMedium", "3 FireballMedium", "2 ThunderBolt"})
        EXPECT_EQ(nextSpell(), spell);
    framesUntilMove("attackBeam");
    EXPECT_EQ(latestChunk(), "SeqWizard");
    EXPECT_EQ(boss().x(), 750);
    EXPECT_FALSE(touchBoss());
    // The direction depends on which side the hero was on, so only the strength is compared.
    EXPECT_EQ(std::abs(hero().impactX()), 45);

    framesUntilMove("getWeak");
    EXPECT_FALSE(Sounds::burning().isPlaying());
    EXPECT_EQ(framesUntilMove("weakToWait"), 61);
    // He drifts left at 7.5 pixels a frame: 61 frames make 457.5, which brings him from 750 to
    // about 292.5. One frame's way is allowed as tolerance.
    EXPECT_NEAR(boss().x(), 750 - 61 * 7.5, 7.5);
    framesUntilMove("wait");
    EXPECT_EQ(framesUntilMove("teleportOut"), 1);
}

TEST_F(Bosses, TheWizardTakesFourBlowsSixOfHisOwnStaffsAndALastBlow)
{
    watch(WIZARD_ZONE);
    for (int hit = 1; hit <= 3; ++hit) {
        framesUntilMove("waitWeak");
        ASSERT_TRUE(touchBoss());
        // The answer grows with the hits. After the second, two waves of five large fireballs
        // come, then a fan of five medium ones.
        for (int wave = 0; wave < hit; ++wave)
            EXPECT_EQ(nextSpell(), "5 FireballBig");
        EXPECT_EQ(nextSpell(), std::to_string(3 + hit) + " FireballMedium");
    }
    framesUntilMove("waitWeak");
    ASSERT_TRUE(touchBoss());
    // The fourth blow begins a second phase with a maximum of eight lives, of which seven are left
    // when the loop starts.
    EXPECT_EQ(boss().lifeMax(), 8);

    for (int life = 7; life > 1; --life) {
        ASSERT_EQ(boss().life(), life);
        for (int ball = 0; ball < 5; ++ball)
            EXPECT_EQ(nextSpell(), "1 FireballBig");
        const Ref<Projectile> staff = nextVolley().at(0);
        ASSERT_EQ(staff->graphic().symbol(), "PearlStaff");
        play.step(8);
        // Eight frames after the throw, the hero is put in the staff's way. The staff then flies
        // back and hits the wizard about 11 frames later.
        hero().setPosition(staff->x() - 20, staff->y() + 20);
        EXPECT_NEAR(framesUntilMove("getHit"), 11, 1);
        hero().setX(HERO_X);
        // Waits for the staff to leave the stage, and checks that it does so within 15 frames.
        EXPECT_GT(framesUntil([&] { return !staff->onStage(); }, 15), 0);
    }
    framesUntilMove("waitWeak");
    EXPECT_FALSE(touchBoss()) << "he still recovers from the staff";
    // One contact was just refused, and a short wait later the same contact counts.
    play.step(15);
    ASSERT_TRUE(touchBoss());
    EXPECT_EQ(framesUntilShown("victory"), 90);
}

TEST_F(Bosses, APauseInAnyPhaseChangesNothing)
{
    // Every move of a fight, with the frame on which it began. Hits come at set times.
    const auto fight = [this](int zone, bool pausing) {
        watch(zone);
        std::vector<std::pair<std::string, int>> moves;
        for (int frame = 0, since = 0; !boss().dead(); ++frame, ++since) {
            // Keeps the hero high above the fight on each frame, so that he meets nothing and the
            // hits come only from the line below.
            hero().setPosition(30, -200);
            play.step();
            const bool open = zone != WIZARD_ZONE ? boss().moveIs("attackMulti") || boss().moveIs("attack")
                                                  : boss().moveIs("attackMulti") || boss().moveIs("waitWeak");
            // A hit needs a move in which the boss is open and more than 450 frames since the last
            // one. This leaves time for long attacks to be seen too.
            if (open && since > 450) {
                boss().forceHit();
                since = 0;
            }
            if (moves.empty() || moves.back().first != boss().moveLabel())
                moves.emplace_back(boss().moveLabel(), frame);
            // Pauses 3, 19, 35 and so on frames after a move began, so long moves are interrupted
            // in several places.
            if (pausing && (frame - moves.back().second) % 16 == 3) {
                game().pause(false);
                // These steps do not advance `frame`. If anything in the fight moved on during the
                // pause, the later moves would be logged at other frames.
                play.step(7);
                game().resume();
            }
        }
        Menu::backToMap();
        return moves;
    };
    for (const int zone : {KNIGHT_ZONE, ENGINEER_ZONE, WIZARD_ZONE}) {
        // The same seed before both runs makes their random choices equal, so that only the pauses
        // differ.
        Random::seed(1);
        const auto unbroken = fight(zone, false);
        Random::seed(1);
        EXPECT_EQ(fight(zone, true), unbroken) << "zone " << zone;
    }
}

TEST_F(Bosses, AFightLeftHalfWayLeavesNothingBehind)
{
    for (const auto& [zone, move, name] : {std::tuple{KNIGHT_ZONE, "attackWave", "The Black Captain"},
                                           {ENGINEER_ZONE, "preAttack", "The Engineer"},
                                           {WIZARD_ZONE, "attackBeam", "Dark Vorn"}}) {
        watch(zone);
        framesUntilMove(move);
        play.step(100);
        play.press(PAUSE, 20);
        Menu::backToMap(true);
        play.step(60);
        EXPECT_FALSE(Sounds::burning().isPlaying());
        EXPECT_FALSE(play.showsText(name));

        startEmpty(1);
        // Long enough for a delayed call left over from the fight to bring back a boss, a
        // projectile or a chunk in the empty zone.
        play.step(400);
        EXPECT_EQ(Boss::nbBoss(), 0);
        EXPECT_THAT(game().projectiles().children(), testing::IsEmpty());
        EXPECT_THAT(game().sequences().children(), testing::IsEmpty());
        Menu::backToMap();
    }
}

TEST_F(Bosses, AHeroWhoStandsStillLosesTwoContinuesAndThenTheZone)
{
    // Not watch(), since here the hero has to be hurt.
    meet(WIZARD_ZONE);
    for (const std::string left : {"2", "1"}) {
        // Takes a life from the boss, so that the full four after the continue prove that the
        // fight began anew.
        boss().forceHit();
        ASSERT_GT(framesUntil([] { return hero().dead(); }, 3000), 0);
        EXPECT_EQ(framesUntilShown("gameContinueButtons"), 40);
        EXPECT_TRUE(play.showsText("Continue ? (" + left + " remaining)"));
        play.press(ENTER);
        EXPECT_EQ(Boss::nbBoss(), 1);
        EXPECT_EQ(boss().life(), 4);
        // One name on screen shows that the old boss's bar is gone and has not been joined by a
        // second.
        EXPECT_EQ(std::ranges::count(play.texts(), "Dark Vorn"), 1);
        EXPECT_THAT(game().projectiles().children(), testing::IsEmpty());
        EXPECT_FALSE(Sounds::burning().isPlaying());
    }
    // The third defeat leads straight to the result, as no continue is left.
    EXPECT_GT(framesUntil([&] { return play.shows("gameResult"); }, 3000), 0);
}

TEST_F(Bosses, WhatSweepsTheGroundHitsAnIdleHeroAndLeavesAFairMomentToAnswer)
{
    struct Case {
        int zone;
        const char* move;
        int key;
        int length;
    };
    for (const Case& attack : {Case{KNIGHT_ZONE, "attackWave", JUMP, 55},
                               {KNIGHT_ZONE, "attackSlash", JUMP, 48},
                               {ENGINEER_ZONE, "attackCharge", JUMP, 25},
                               {ENGINEER_ZONE, "attackCharge", SLIDE, 25},
                               {WIZARD_ZONE, "attackThunder", JUMP, 60}}) {
        const auto escapesWhenPressingAt = [&](int moment) {
            // Each try replays the same fight, so the moment of the key is all that changes.
            Random::seed(1);
            watch(attack.zone);
            // The slash comes only as the answer to a hit, so one is given first.
            if (attack.move == std::string_view("attackSlash")) {
                framesUntilMove("attackMulti");
                boss().forceHit();
            }
            framesUntilMove(attack.move);
            // The protection given by watch() ends just as the attack begins, so that hits count
            // from here on.
            BonusManager::stop();
            hero().setX(attack.zone == ENGINEER_ZONE ? 400 : 100);
            // The key is down for a single frame. A moment of -1 matches none, which makes the
            // hero stand idle.
            for (int frame = 0; frame < attack.length; ++frame, play.step())
                play.key(attack.key, frame == moment);
            const bool escaped = hitsTaken() == 0;
            Menu::backToMap();
            return escaped;
        };
        EXPECT_FALSE(escapesWhenPressingAt(-1)) << attack.move;
        int window = 0;
        // Tries each moment in a fight of its own and counts those that escape. At least seven
        // frames must work.
        for (int moment = 0; moment < attack.length - 1; ++moment)
            window += escapesWhenPressingAt(moment);
        EXPECT_GE(window, 7) << attack.move << ", key " << attack.key;
    }
}

TEST_F(Bosses, AWonArenaGivesItsMedalIsSavedAndOpensTheNext)
{
    // The test sets the first arena as won, so that winning the second is what opens the third.
    ArenaStats::setStatus(1, Status::DONE);
    play.start(Mode::arena, 2);
    BonusManager::invincible().start(1000);
    EXPECT_EQ(Boss::nbBoss(), 2);
    // Works on a copy, because the list of bosses may change while they are being beaten.
    for (const Ref<Node>& node : std::vector(game().boss().children())) {
        // While one boss is left, the hero must still be free to move, so the victory has not
        // begun too early.
        EXPECT_FALSE(hero().locked());
        Boss& foe = *node->as<Boss>();
        for (; !foe.dead(); play.step(50))
            foe.forceHit();
    }
    ASSERT_GT(framesUntilShown("gameWonButtons"), 0);
    EXPECT_EQ(Screens::victory().child("medal").alpha(), 1);

    play.press(ENTER, 90);
    // Makes the store read its files again, so the loaded state comes from what was saved and not
    // from memory.
    Store::setFolder(Store::folder());
    SaveManager::loadArenaStats();
    // Arenas count from 1, so the entry at 0 is ignored. The third has opened, and the two after
    // it stay locked.
    EXPECT_THAT(ArenaStats::status(), ElementsAre(testing::_, Status::DONE, Status::DONE, Status::OPEN,
                                                  Status::LOCKED, Status::LOCKED));
}

} // namespace
} // namespace thornvale
