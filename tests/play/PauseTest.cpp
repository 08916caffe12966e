/*
 * Plays the same seeded course with and without pauses and compares the two runs frame by frame,
 * then checks what a paused run does with key events. The first test calls a recorder twice per
 * seed, and the recorder writes the visible state of each frame as one line of text. The
 * comparison holds only if both runs draw the same random numbers and get the same keys, so
 * everything that varies is seeded at the start of a recording.
 */
#include "support/LevelFixture.h"

#include "module/game/ScrollingManager.h"
#include "module/interfaces/HudManager.h"
#include "platform/core/Random.h"

#include <map>
#include <random>
#include <sstream>

namespace thornvale {
namespace {

/// Something of everything that the hero can meet, and every kind of enemy.
constexpr const char* COURSE = R"(
    <place symbol="Champi" x="400" y="-10"/>
    <place symbol="platform_wood" x="520" y="-130" w="200"/>
    <place symbol="BearTrap" x="760" y="-10" repeat="4" stepX="700"/>
    <place symbol="Rope" x="900" y="-180" w="400" rotation="6"/>
    <place symbol="SwingPoint" x="1500" y="-170" repeat="3" stepX="600"/>
    <place symbol="WallRunable" x="1850" y="-180" w="400"/>
    <place symbol="Fan" x="2500" y="-10"/>
    <place symbol="EnemyBox" x="600" y="-9" repeat="14" stepX="230" popRate="100" runOn="30"
           archerAllowed="true" assassinAllowed="true" berserkerAllowed="true" bruteAllowed="true"
           captainAllowed="true" cultistAllowed="true" guardAllowed="true" guardEliteAllowed="true"
           mageAllowed="true" soldierAllowed="true" soldierEliteAllowed="true"/>)";

// Characters also give their move, its frame and their alpha, so two runs that agree on positions
// but differ in animation still give different lines.
void describe(std::ostream& line, Node& node)
{
    line << ' ' << node.className() << '@' << node.x() << ',' << node.y();
    if (const Character* character = node.as<Character>())
        line << ':' << character->currentMove().className() << character->currentMove().currentFrame() << '/'
             << node.alpha();
}

class Pause : public LevelFixture {
protected:
    /// Plays the course with keys mashed by a seed, and gives a line for each frame.
    std::vector<std::string> record(unsigned seed, bool pausing)
    {
        startAfresh(7);
        Random::seed(seed);
        const Ref<Sequence> course = ref(&place(COURSE));
        // The key mashing has a generator of its own, so choosing keys takes no numbers from the
        // game's Random, and both recordings of a seed get the same presses.
        std::minstd_rand fingers(seed);
        std::map<int, bool> held;
        std::vector<std::string> lines;
        while (lines.size() < 420 && Main::game().running()) {
            // Armor and projectiles are topped up every frame, so the mashed hero does not run out
            // of either. The run can still end early, which the loop condition allows for.
            HudManager::setNbArmor(1);
            HudManager::setNbProj(1);
            if (fingers() % 3 == 0) {
                // JUMP fills four of the nine places, so it comes up in about four of nine picks.
                // Each pick flips the key: the first JUMP finds false in the map and presses it,
                // the next one releases it.
                const int key =
                    std::array{JUMP, JUMP, JUMP, JUMP, RIGHT, LEFT, DOWN, SLIDE, THROW}[fingers() % 9];
                play.key(key, held[key] = !held[key]);
            }
            // The pause comes after the key event and before the recorded step. The two extra
            // steps must leave no trace, since both kinds of run then take one step and write one
            // line.
            if (pausing) {
                Main::game().pause(false);
                play.step(2);
                Main::game().resume();
            }
            play.step();

            std::ostringstream line;
            line << course->x() << ' ' << ScrollingManager::speed() << ' ' << hero().stamina() << ' '
                 << stat("nbHitTaken");
            describe(line, hero());
            // The cast gives both entries the same pointer type, which a braced list in a
            // range-for needs.
            for (const Container* layer :
                 {static_cast<Container*>(course.get()), &Main::game().projectiles()})
                for (const Ref<Node>& child : layer->children())
                    describe(line, *child);
            lines.push_back(line.str());
        }
        return lines;
    }
};

TEST_F(Pause, beforeEveryFrameChangesNothingOfWhatFollows)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const std::vector<std::string> straight = record(seed, false);
        const std::vector<std::string> paused = record(seed, true);
        // A paused run that ended sooner makes at() throw instead of reading past its lines.
        for (std::size_t frame = 0; frame < straight.size(); ++frame)
            ASSERT_EQ(paused.at(frame), straight[frame]) << "seed " << seed << ", frame " << frame;
    }
}

TEST_F(Pause, ignoresPressesButHearsReleases)
{
    startAfresh(5);
    play.key(JUMP, true);
    play.step(25);
    Main::game().pause();
    // JUMP was held when the pause began and is released during it. Were that release lost, the
    // key would still count as held, and the tap after resuming would not be a fresh press.
    play.key(JUMP, false);
    tap(SLIDE);
    Main::game().resume();
    EXPECT_FALSE(hero().moveIs("slide"));
    tap(JUMP);
    EXPECT_EQ(hero().speedY(), -24);
}

} // namespace
} // namespace thornvale
