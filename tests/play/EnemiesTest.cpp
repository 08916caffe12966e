/*
 * Plays single enemies through short scripted scenes and checks when they react, whom they hurt
 * and what their deaths count for. A scene opens with startAfresh or startEmpty; then text from
 * box goes through spawn, which places it as a chunk, plays one frame and picks out the enemy.
 * After that the tests press keys and step frames, or wait with framesUntil, which answers with
 * the frames waited or -1 on a timeout. Results are read from the enemy's current move, the
 * projectile layer, the stats and the Tally counters.
 */
#include "support/LevelFixture.h"

#include "kit/system/Global.h"
#include "kit/utils/Service.h"
#include "module/characters/Projectile.h"
#include "module/characters/enemies/Enemy.h"
#include "module/game/Challenge.h"
#include "module/game/GlimonsManager.h"
#include "module/game/Survival.h"
#include "module/interfaces/HudManager.h"
#include "module/system/Physics.h"
#include "module/system/Upgrades.h"

#include <algorithm>
#include <set>

namespace thornvale {
namespace {

/// Counts an event of the stage.
class Tally : public Object {
public:
    // Events sent before this call are missed, and nothing in the class sets the total back, so a
    // test that looks twice compares running totals.
    void init(EventName type) { Global::stage().listen(type, {this, &Tally::_add}); }
    int count = 0;

private:
    void _add() { ++count; }
};

// Builds the text of one EnemyBox. The kind becomes the start of an attribute, so "guard" gives
// guardAllowed='true'. Passing more replaces the default instead of adding to it, so popRate has
// to be written again or the box brings nobody. Texts can be joined with + to place several boxes
// in one chunk.
std::string box(const std::string& kind, int x, int y = -9, const std::string& more = "popRate='100'")
{
    return "<place symbol='EnemyBox' x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' " + kind +
           "Allowed='true' " + more + "/>";
}

class Enemies : public LevelFixture {
protected:
    /// The enemy that these placements bring; null if none.
    Ref<Enemy> spawn(const std::string& placements)
    {
        // Joined boxes share this chunk, but only one enemy is returned. He is looked up after a
        // played frame, so the steps a test counts start one frame after the placing.
        const Sequence& chunk = place(placements);
        play.step();
        return ref(Service::findChild<Enemy>(chunk));
    }

    // Positive while the enemy is still ahead and negative once the hero has passed him.
    // Service::x follows the scrolling, whereas the enemy's own x() is his place in the chunk and
    // does not.
    static double distanceTo(const Enemy& enemy) { return Service::x(enemy) - hero().x(); }
    static const Container& projectiles() { return Main::game().projectiles(); }

    /// Waits for the next projectile.
    Projectile& launched()
    {
        // The count before the launch is also the index of the newcomer, given that no projectile
        // leaves the layer during the wait.
        const int before = projectiles().numChildren();
        framesUntil([&] { return projectiles().numChildren() > before; });
        return projectiles().childAt<Projectile>(before);
    }

    void throwOne()
    {
        // Setting the stock to exactly one makes the throw independent of what was left before,
        // and leaves nothing for a second.
        HudManager::setNbProj(1);
        tap(THROW);
    }
};

TEST_F(Enemies, reactAtTheirOwnDistance)
{
    // The world brings the enemy up to 8.7 px nearer in a frame, so the first distance within his
    // reach lies less than one such step below the limit. For the soldier's 267 that is between
    // 258.3 and 267, with a pixel to spare above.
    constexpr double SPEED = 8.7;
    struct Case {
        std::string kind;
        std::string move;
        int distance;
    };
    // The last three limits are written as a place on the stage, 775, less the hero's starting x
    // of 150, which makes 625.
    for (const auto& [kind, move, distance] : std::vector<Case>{
             {"soldier", "attack", 267},
             {"guard", "attack", 232},
             {"soldierElite", "attack", 230},
             {"guardElite", "attackDouble", 208},
             {"captain", "attack", 331},
             {"brute", "prepare", 330},
             {"brute", "attack", 193},
             {"berserker", "run", 738},
             {"assassin", "appear", 261},
             {"archer", "shoot", 775 - 150},
             {"mage", "attack", 775 - 150},
             {"cultist", "attack", 775 - 150},
         }) {
        SCOPED_TRACE(kind + " " + move);
        startAfresh(SPEED);
        const Ref<Enemy> enemy = spawn(box(kind, 1000));
        // He judges by where he stood as the frame began.
        double seen = 0;
        // The cap ends the loop for an enemy who does not react. By then 200 frames have scrolled
        // 1740 px, so the distance is far under the lower bound and the test fails.
        for (int frame = 0; frame < 200 && !enemy->moveIs(move); ++frame) {
            seen = distanceTo(*enemy);
            play.step();
        }
        EXPECT_LT(seen, distance + 1);
        EXPECT_GT(seen, distance - SPEED);
    }
}

TEST_F(Enemies, reactOnlyToAHeroWithinTheirOwnHeight)
{
    struct Case {
        std::string kind;
        std::string move;
        int height;
    };
    // The limits are inclusive, so each kind is tried at his limit and one pixel beyond: a soldier
    // must react at 150 px and ignore the hero at 151.
    for (const auto& [kind, move, height] : std::vector<Case>{
             {"soldier", "attack", 150},
             {"guard", "attack", 150},
             {"soldierElite", "attack", 150},
             {"guardElite", "attackDown", 250},
             {"captain", "attack", 220},
             {"brute", "prepare", 270},
             {"berserker", "run", 600},
             {"assassin", "appear", 130},
         }) {
        for (const int above : {height, height + 1}) {
            SCOPED_TRACE(testing::Message() << kind << " " << above << " px above the hero");
            startAfresh(5);
            const Ref<Enemy> enemy = spawn(box(kind, 1000));
            // Its feet that far above his, on a ledge that this test leaves out.
            enemy->setY(GROUND - Physics::GROUND_Y - above);
            // A negative distance means that the hero has run past below, which ends the wait for
            // an enemy who is meant to do nothing.
            const int frames =
                framesUntil([&] { return enemy->moveIs(move) || distanceTo(*enemy) < 0; }, 300);
            EXPECT_EQ(enemy->moveIs(move), above == height) << frames;
        }
    }
}

TEST_F(Enemies, theBruteStrikesOnlyOnceTheHeroIsWithinHisSecondReach)
{
    // Both heights are well within the 270 px at which he prepares, so it is the second, tighter
    // limit of 150 that decides about the blow.
    for (const int above : {150, 151}) {
        SCOPED_TRACE(above);
        startAfresh(5);
        const Ref<Enemy> brute = spawn(box("brute", 1000));
        brute->setY(GROUND - Physics::GROUND_Y - above);
        framesUntil([&] { return brute->moveIs("attack") || distanceTo(*brute) < 0; }, 300);
        EXPECT_EQ(brute->moveIs("attack"), above == 150);
    }

    // A pause while he prepares leaves his second test on.
    startAfresh(5);
    const Ref<Enemy> brute = spawn(box("brute", 1000));
    // He has to be caught preparing before the break. A timeout gives -1 and ends the test here,
    // since the rest would then prove nothing.
    ASSERT_GT(framesUntil([&] { return brute->moveIs("prepare"); }), 0);
    takeABreak();
    EXPECT_GT(framesUntil([&] { return brute->moveIs("attack"); }), 0);
}

TEST_F(Enemies, onlyTheElitesStrikeAgainWhileTheHeroStaysInReach)
{
    struct Case {
        std::string kind;
        std::string move;
        bool again;
    };
    for (const auto& [kind, move, again] : std::vector<Case>{
             {"soldier", "attack", false},
             {"guard", "attack", false},
             {"soldierElite", "attack", true},
             {"guardElite", "attackDown", true},
         }) {
        SCOPED_TRACE(kind);
        startAfresh(0);
        // On a ledge over a hero who stands still, near enough to be seen and too low to be struck.
        const Ref<Enemy> enemy = spawn(box(kind, 250));
        enemy->setY(GROUND - Physics::GROUND_Y - 140);
        int strikes = 0;
        for (int frame = 0; frame < 200; ++frame) {
            const bool before = enemy->moveIs(move);
            play.step();
            // Adds one only on the frame in which the move begins, so a strike that lasts many
            // frames still counts once.
            strikes += !before && enemy->moveIs(move);
        }
        EXPECT_EQ(strikes > 1, again) << strikes;
        // For the plain kinds the check above would also pass with no strike at all, so one is
        // demanded here.
        EXPECT_GE(strikes, 1);
    }
}

TEST_F(Enemies, runInWaitAndEscapeWhenOutOfReach)
{
    startAfresh(7);
    // At -170 he is 161 px higher than the usual -9, beyond the 150 px within which a soldier
    // attacks.
    const Ref<Enemy> enemy = spawn(box("soldier", 900, -170, "popRate='100' runOn='20'"));
    play.step(5);
    // The world moves at 7 px a frame, yet x is still 900, because it is measured within the
    // chunk. The 21 px further down are therefore his own run.
    EXPECT_EQ(enemy->x(), 900);
    play.step(130);
    EXPECT_EQ(enemy->x(), 900 - 21);
    EXPECT_TRUE(enemy->moveIs("wait"));
    // With these frames some 155 have passed, which at 7 px each is 1085 px of scrolling, enough
    // to carry a place of 879 off the left side.
    play.step(20);
    EXPECT_FALSE(enemy->onStage());
    EXPECT_EQ(stat("enemySeen"), 1);
}

TEST_F(Enemies, oneWhoEscapesAHuntIsAMissThatCostsNoLife)
{
    for (const int challenge : {4, 14}) {
        SCOPED_TRACE(challenge);
        startEmpty(Harness::Mode::challenge, challenge);
        const Ref<Enemy> enemy = spawn(box("soldier", 900, -170));
        // Zero frames would be accepted, but not the -1 that says he is still on the stage after
        // 400.
        ASSERT_GE(framesUntil([&] { return !enemy->onStage(); }, 400), 0);
        EXPECT_EQ(Challenge::miss(), 1);
        EXPECT_EQ(Challenge::got(), 0);
        EXPECT_EQ(Challenge::life(), 0);
        EXPECT_TRUE(game().running());
    }
}

// The art's timing and boxes decide these: each kind is a threat, and each has its answers.
TEST_F(Enemies, hurtAHeroWhoWaitsButNotOneWhoAnswers)
{
    enum Answer { waits, charges, slides };
    struct Case {
        std::string kind;
        std::vector<Answer> answers;
    };
    // Waiting is listed for no kind, so it must cost exactly one hit and leave the enemy alive. A
    // listed answer must do the reverse: no hit, and a dead enemy.
    for (const auto& [kind, answers] : std::vector<Case>{
             {"soldier", {charges, slides}},
             {"guard", {charges, slides}},
             {"soldierElite", {charges, slides}},
             {"guardElite", {charges, slides}},
             {"brute", {charges}},
             {"captain", {slides}},
             {"berserker", {slides}},
         }) {
        for (const double speed : {7.0, 8.5, 10.0}) {
            for (const Answer answer : {waits, charges, slides}) {
                const bool works = std::ranges::count(answers, answer) > 0;
                // An answer that is not listed is skipped, not expected to fail, so what a slide
                // does against the brute stays open.
                if (!works && answer != waits)
                    continue;
                SCOPED_TRACE(testing::Message() << kind << " at " << speed << ", answer " << answer);
                startAfresh(speed);
                const Ref<Enemy> enemy = spawn(box(kind, 900));
                framesUntil([&] { return distanceTo(*enemy) < 190; });
                if (answer != waits)
                    play.key(answer == charges ? RIGHT : SLIDE, true);
                // The key pressed at 190 px stays down meanwhile. Even at speed 7 these 35 frames
                // scroll 245 px, so the two do meet.
                play.step(35);
                EXPECT_EQ(stat("nbHitTaken"), works ? 0 : 1);
                EXPECT_EQ(enemy->dead(), works);
            }
        }
    }
}

TEST_F(Enemies, theFirstBanditFallsToAHeroWhoOnlyRuns)
{
    startAfresh(5.2, 1);
    const auto award = make<Tally>("awardSpeBanditKilled");
    const Ref<Enemy> bandit = spawn(box("soldier", 900, -9, "popRate='100' special='true'"));
    ASSERT_GT(framesUntil([&] { return bandit->dead(); }), 0);
    // No key was pressed, so this move shows that he struck of his own accord on meeting the
    // bandit.
    EXPECT_TRUE(hero().currentMove().className().starts_with("ProwlerAttack"));
    EXPECT_TRUE(bandit->moveIs("die2"));
    EXPECT_EQ(stat("nbHitTaken"), 0);
    EXPECT_EQ(stat("banditKilled"), 1);
    EXPECT_EQ(stat("killedClose"), 1);
    // One dead bandit makes this 5 while banditKilled is 1: it sums what kills pay and is no head
    // count.
    EXPECT_EQ(GlimonsManager::kills(), 5);
    EXPECT_EQ(award->count, 1);
}

TEST_F(Enemies, killsFromBehindBySlideAndFromAfarHaveTheirAwards)
{
    const auto back = make<Tally>("awardEnemyBack");
    const auto tackle = make<Tally>("awardEnemyKilledTackle");
    const auto far = make<Tally>("awardEnemyKilledFar");
    startAfresh(0);
    // The world stands still and the hero is at 150. At 130 the soldier is 20 px behind him, which
    // earns no award; at 129, 21 px behind, he draws the blow to the back.
    spawn(box("soldier", 130));
    play.step(20);
    EXPECT_EQ(back->count, 0);
    spawn(box("soldier", 129));
    play.step();
    EXPECT_TRUE(hero().moveIs("aBack"));
    play.step(20);

    tap(SLIDE);
    spawn(box("guard", 170));
    play.step(30);
    spawn(box("archer", 900));
    throwOne();
    play.step(60);
    EXPECT_EQ(stat("killedRange"), 1);
    // Comparing all three at the end also catches an award that fired for one of the other kills,
    // as its count would then be 2.
    EXPECT_EQ(std::tuple(back->count, tackle->count, far->count), std::tuple(1, 1, 1));
}

TEST_F(Enemies, projectilesStopAtTheFirstUnlessTheyPierceAndSomeParry)
{
    struct Case {
        std::string first;
        int piercing;
        int kills;
    };
    // Without piercing the shot ends in the soldier, 1 kill; with it the guard behind falls too,
    // 2. An elite soldier or a berserker in front parries even a piercing shot, which spares the
    // guard as well, so 0.
    for (const auto& [first, piercing, kills] : std::vector<Case>{
             {"soldier", 0, 1}, {"soldier", 25, 2}, {"soldierElite", 25, 0}, {"berserker", 25, 0}}) {
        Upgrades::data()["Piercing"].level = piercing; // At 25, every time.
        startAfresh(0);
        spawn(box(first, 950) + box("guard", 1100));
        throwOne();
        play.step(100);
        EXPECT_EQ(stat("killedRange"), kills) << first;
        EXPECT_EQ(projectiles().numChildren(), 0);
    }
}

TEST_F(Enemies, theArcherLobsOneArrow)
{
    startAfresh(6);
    spawn(box("archer", 900));
    const Ref<Projectile> arrow = ref(&launched());
    const Point from{arrow->x(), arrow->y()};
    EXPECT_EQ(from.y, GROUND - 40);
    play.step();
    // The world's speed of 6 adds to the arrow's own 5.73, about 11.73 px to the left in the first
    // frame. As y grows downwards, the -18.74 below is a climb.
    EXPECT_NEAR(arrow->x() - from.x, -5.73 - 6, 0.62);
    EXPECT_NEAR(arrow->y() - from.y, -18.74, 2.01);
    ASSERT_GT(framesUntil([&] { return arrow->hasCollide(); }), 20);
    EXPECT_EQ(arrow->y(), 560);
    play.step(20);
    EXPECT_EQ(projectiles().numChildren(), 0);
}

TEST_F(Enemies, theMageCastsMoreOftenInAFastWorldAndTheCultistDoesNot)
{
    const auto interval = [this](const std::string& kind, double speed) {
        startAfresh(speed);
        const Ref<Enemy> caster = spawn(box(kind, 800, -300));
        const auto casting = [&] { return caster->currentMove().currentFrameLabel() == "cast"; };
        framesUntil(casting);
        // Takes the clip past the labelled frame, so that the second wait measures a new cast and
        // not the same one again.
        play.step();
        EXPECT_EQ(projectiles().numChildren(), 1);
        // Put back to the right, he has 200 px more to scroll before he passes the hero.
        caster->moveBy(200, 0);
        // The 1 is the frame already stepped since the first cast.
        return 1 + framesUntil(casting);
    };
    EXPECT_EQ(interval("mage", 7) - interval("mage", 10), 8);
    EXPECT_EQ(interval("cultist", 7), interval("cultist", 10));
}

TEST_F(Enemies, spellsHurtAStandingHeroAndCastersFloatOverASlide)
{
    for (const std::string kind : {"mage", "cultist"}) {
        SCOPED_TRACE(kind);
        startAfresh(7);
        spawn(box(kind, 800));
        const Ref<Projectile> spell = ref(&launched());
        framesUntil([&] { return spell->hasCollide(); });
        EXPECT_EQ(stat("nbHitTaken"), 1);

        startAfresh(7);
        const Ref<Enemy> caster = spawn(box(kind, 310));
        play.step(6);
        tap(SLIDE);
        EXPECT_GT(framesUntil([&] { return caster->moveIs("dodge"); }, 20), 0);
        // The world moves 280 px in this time, so the slide has gone by beneath him, and he must
        // have come down from his dodge again.
        play.step(40);
        EXPECT_TRUE(caster->moveIs("wait"));
        EXPECT_EQ(stat("nbHitTaken"), 0);
    }
}

TEST_F(Enemies, theCaptainLungesAndTheBerserkerChargesAndSkids)
{
    startAfresh(2);
    const Ref<Enemy> captain = spawn(box("captain", 390, -200));
    play.step(70);
    // He starts 240 px from the hero, within his 331, and lunges 200 px. Being measured in the
    // chunk, this leaves out the scrolling.
    EXPECT_NEAR(captain->x(), 190, 1e-9);

    startAfresh(2);
    const Ref<Enemy> berserker = spawn(box("berserker", 800));
    play.step(11);
    // At 650 px from the hero he is already within his 738, so he runs at once and has covered 80
    // px of his own.
    EXPECT_EQ(berserker->x(), 720);
    framesUntil([&] { return distanceTo(*berserker) < 150; });
    tap(SLIDE);
    framesUntil([&] { return berserker->dead(); });
    // The place of his death is kept because the body slides on for another 147 px.
    const double fell = berserker->x();
    play.step(30);
    EXPECT_NEAR(berserker->x(), fell - 147, 1e-9);
}

TEST_F(Enemies, theEliteGuardStabsDownAtAHeroUnderHisLedge)
{
    startAfresh(8);
    const Ref<Enemy> guard = spawn(box("guardElite", 900, -130));
    ASSERT_GT(framesUntil([&] { return guard->moveIs("attackDown"); }), 0);
    play.step(30);
    EXPECT_EQ(stat("nbHitTaken"), 1);
}

TEST_F(Enemies, theAssassinPassesTheHeroAndHisDaggerStrikesWhatIsInItsWay)
{
    // He slides under a hero who is higher than he is.
    startAfresh(0);
    // A y of 60 is lower than the usual -9. From 280 he ends at 65, on the far side of the hero,
    // who stands at 150.
    Ref<Enemy> assassin = spawn(box("assassin", 280, 60));
    play.step(50);
    EXPECT_NEAR(assassin->x(), 280 - 215, 1e-9);

    startAfresh(7);
    hero().setX(400);
    assassin = spawn(box("assassin", 700));
    const Ref<Projectile> dagger = ref(&launched());
    EXPECT_NEAR(assassin->x(), 700 - 168.3, 1e-9);
    EXPECT_EQ(assassin->y(), -9);
    framesUntil([&] { return dagger->hasCollide(); });
    EXPECT_EQ(stat("nbHitTaken"), 1);

    // A comrade that it kills pays, but is not the hero's kill.
    startAfresh(7);
    hero().setX(400);
    spawn(box("assassin", 700) + box("guard", 1100));
    launched();
    // The slide takes the hero out of the dagger's way, so that it flies on to the guard.
    tap(SLIDE);
    play.step(22);
    EXPECT_EQ(GlimonsManager::kills(), 5);
    EXPECT_EQ(stat("enemyKilled") + stat("nbHitTaken"), 0);
}

TEST_F(Enemies, goOnBreathingOnceTheHeroHasFallen)
{
    startAfresh(5);
    const Ref<Enemy> captain = spawn(box("captain", 780));
    // Far off the left side the hero dies without the captain's doing, and the captain stays on
    // the stage to be watched.
    hero().setX(-400);
    play.step(60);
    ASSERT_TRUE(hero().dead());
    const int frame = captain->currentMove().currentFrame();
    play.step();
    EXPECT_NE(captain->currentMove().currentFrame(), frame);
}

TEST_F(Enemies, aSpawnBoxObeysItsChanceTheZoneAndTheMode)
{
    startAfresh(0, 1);
    EXPECT_FALSE(spawn(box("soldier", 900, -9, "")));
    EXPECT_FALSE(spawn(box("cultist", 900)));
    const std::string hardcore = box("guard", 900, -9, "popRate='100' hardcore='true'");
    EXPECT_FALSE(spawn(hardcore));
    // The same box text now brings its guard, which shows that the refusal above came from the
    // mode and not from the box.
    Survival::setHardcoreMode(true);
    EXPECT_TRUE(spawn(hardcore));

    using Names = std::set<std::string>;
    // The same two kinds go by other names from zone to zone, and zone 9 mixes both pairs.
    for (const auto& [zone, expected] : {std::pair{1, Names{"Bandit", "Marauder"}},
                                         {5, Names{"Soldier", "Guard"}},
                                         {9, Names{"Bandit", "Marauder", "Soldier", "Guard"}}}) {
        startAfresh(0, zone);
        Names met;
        // The sets must match exactly, so each name has to turn up. Were four names equally
        // likely, a given one would be missed in all 30 draws with a chance of 0.75^30, about
        // 0.0002. The full popRate matters too, since the result of spawn is used without a test
        // for null.
        for (int draw = 0; draw < 30; ++draw)
            met.insert(spawn(box("soldier", 900, -9, "popRate='100' guardAllowed='true'"))->toString());
        EXPECT_EQ(met, expected);
    }
}

} // namespace
} // namespace thornvale
