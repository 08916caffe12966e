/*
 * Plays the game's own stream of chunks and checks which ones come, in what order and at what
 * distance. streamUntil() steps the run and has _watch() note new chunks and strip them of
 * dangers, so a run can last to its end. Tests read the result from names, or through
 * distancesOf(), and clear names between runs. The last two tests do not stream; they check the
 * chunk lists and the rules for enemy kinds directly.
 */
#include "support/LevelFixture.h"

#include "module/elements/DivePoint.h"
#include "module/game/Challenge.h"
#include "module/game/Survival.h"
#include "module/game/Zones.h"
#include "module/system/ShopItems.h"
#include "module/system/ZonesStats.h"
#include "support/WarningLog.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace thornvale {

namespace {

using Mode = Harness::Mode;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Plays the real stream, with each chunk cleared of all that could hurt the hero.
class Streaming : public LevelFixture {
protected:
    template <class Condition>
    bool streamUntil(Condition done, int limit = 6000)
    {
        // The comma makes _watch() run before done(), so a condition that reads names already
        // knows the chunks of the current frame.
        return play.stepUntil([&] { return _watch(), done(); }, limit);
    }
    bool streamToTheEnd()
    {
        return streamUntil([] { return !game().running(); });
    }

    /// The distances at which the chunks came whose names begin so.
    std::vector<int> distancesOf(std::string_view prefix) const
    {
        // Names and distances are matched by index. Clearing names or erasing from it breaks the
        // match, so a test must ask for distances first.
        std::vector<int> found;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i].starts_with(prefix))
                found.push_back(_distances[i]);
        return found;
    }

    std::vector<std::string> names;

private:
    void _watch()
    {
        for (const Ref<Node>& chunk : game().sequences().children()) {
            // The node's name serves as the mark of a chunk already noted; without it a chunk
            // would be recorded again on each frame it stays.
            if (chunk->name() == "seen")
                continue;
            chunk->setName("seen");
            names.push_back(chunk->className());
            _distances.push_back(ScrollingManager::distance());
            // The loop walks a copy because remove() changes the chunk's own list of children.
            // Dive points and parts whose class ends in "Dive" are kept, since a zone needs its
            // dive to end.
            for (const Ref<Node>& part : std::vector(chunk->as<Clip>()->children()))
                if (!part->as<DivePoint>() && !part->className().ends_with("Dive"))
                    part->remove();
        }
    }

    std::vector<int> _distances;
};

TEST_F(Streaming, AZoneDealsItsChunksThenItsUnfreedPrisonersThenTheDive)
{
    // Marks the second prisoner of zone 1 as freed before the start, which is why Rp2 must not
    // appear while Rp1 and Rp3 do.
    ZonesStats::prisoners()[1][1] = true;
    play.start(Mode::zone, 1);
    ASSERT_TRUE(streamToTheEnd());

    EXPECT_THAT(distancesOf("Rp1"), ElementsAre(testing::AllOf(testing::Ge(60), testing::Lt(120))));
    EXPECT_THAT(distancesOf("Rp2"), testing::IsEmpty());
    EXPECT_THAT(distancesOf("Rp3"), ElementsAre(testing::Ge(180)));
    EXPECT_THAT(distancesOf("SeqDiveRuins"), ElementsAre(testing::Ge(240)));
    EXPECT_EQ(names.back(), "SeqDiveRuins");
    std::erase_if(names, [](const std::string& name) { return name.starts_with("Rp"); });
    // The order of the five ordinary chunks is not fixed, so they are compared as a set, and later
    // chunks are cut off. Had fewer come, resize() would pad with empty names and the comparison
    // would fail.
    names.resize(5);
    EXPECT_THAT(names, UnorderedElementsAre("R1", "R2", "R3", "R4", "R23"));

    EXPECT_FALSE(hero().dead());
    EXPECT_TRUE(play.shows("gameResult"));
    EXPECT_EQ(ZonesStats::lastZone(), 2);
}

TEST_F(Streaming, AZoneWithANewSkillAndPickUpIntroducesBothFirst)
{
    play.start(Mode::zone, 2);
    const Container& level = game().sequences();
    // Both introductions are already laid when the run starts, before a single frame is stepped.
    ASSERT_EQ(level.numChildren(), 2);
    EXPECT_EQ(level.childAt<Clip>(0).currentLabel(), "stomp");
    EXPECT_EQ(level.childAt(1).className(), "SeqProj");
    EXPECT_EQ(level.childAt(1).x(), 1450);
    // A condition that is never true turns this into a plain run of 256 frames that still notes
    // chunks. The third chunk must then come within the next 16.
    streamUntil([] { return false; }, 256);
    EXPECT_EQ(names.size(), 2u);
    streamUntil([] { return false; }, 16);
    EXPECT_EQ(names.size(), 3u);
}

TEST_F(Streaming, TheTutorialAndATimedChallengePlayTheirListsInOrder)
{
    // The statue is owned here, and the exact lists below show that this adds no chunk to the
    // tutorial or the challenge.
    ShopItems::setBought(ShopItems::STATUE, true);
    play.start(Mode::zone, 0);
    ASSERT_TRUE(streamToTheEnd());
    EXPECT_THAT(names, ElementsAre("Tuto1", "Tuto2", "Tuto3"));
    EXPECT_TRUE(play.shows("controlsAlert"));
    EXPECT_EQ(ZonesStats::lastZone(), 1);

    names.clear();
    play.start(Mode::challenge, 10);
    ASSERT_TRUE(streamToTheEnd());
    EXPECT_THAT(names, ElementsAre("Cm1", "Cm3", "Cm2", "Cm1", "Cend"));
    EXPECT_TRUE(play.shows("challengeResult"));
}

TEST_F(Streaming, SurvivalDivesFromBiomeToBiomeWellPastTheLastCampaignZone)
{
    ShopItems::setBought(ShopItems::STATUE, true);
    play.start(Mode::survival);
    const std::string_view biomes[] = {"ruins", "town", "village"};
    for (int zone = 2; zone <= 13; ++zone) {
        SCOPED_TRACE(zone);
        // Read before streaming on, because the dive that is awaited sets the next distance.
        const int due = Survival::nextDive();
        names.clear();
        ASSERT_TRUE(streamUntil([&] { return SequenceManager::zone() == zone; }));
        EXPECT_GE(ScrollingManager::distance(), due);
        // The biomes repeat every three zones: zone 2 takes index 1, town, and zone 4 takes index
        // 0, ruins.
        EXPECT_EQ(SequenceManager::biom(), biomes[(zone - 1) % 3]);
        EXPECT_EQ(Survival::hardcoreMode(), zone >= 6);
        EXPECT_EQ(names.back(), zone == 6 ? "SeqHardcore" : "SeqZone");
        EXPECT_LE(std::ranges::count(names, "SeqStatue"), 1);
        // The pause stays locked while the hero arrives in the new zone and must be released
        // within 200 frames, with the hud back.
        EXPECT_TRUE(game().pauseLocked());
        ASSERT_TRUE(streamUntil([] { return !game().pauseLocked(); }, 200));
        EXPECT_TRUE(play.shows("hud"));
    }
    // 66 is the sum of 0 to 11, which fits twelve gaps that start at 320 and grow by 60 each: 280
    // + 3840 + 3960 = 8080.
    EXPECT_EQ(Survival::nextDive(), 280 + 12 * 320 + 66 * 60);
}

TEST_F(Streaming, ADeathDuringTheBossApproachCancelsItsCutscene)
{
    play.start(Mode::zone, 4);
    // The locked pause marks the start of the approach. The death falls 100 frames into it, and
    // the 200 frames after that give a cutscene that was not cancelled time to bring the boss.
    ASSERT_TRUE(streamUntil([] { return game().pauseLocked(); }));
    play.step(100);
    die();
    play.step(200);
    EXPECT_TRUE(play.shows("gameResult"));
    EXPECT_EQ(game().boss().numChildren(), 0);
    EXPECT_FALSE(SequenceManager::inBossFight());
}

TEST_F(Streaming, EveryListedChunkIsWellFormedAndOnlyPrisonerChunksHoldAPrisoner)
{
    startEmpty();
    const auto check = [](ChunkList chunks, int prisoners) {
        for (const std::string_view name : chunks) {
            SCOPED_TRACE(name);
            // A log of its own for each chunk, opened before the chunk is created, ties a warning
            // to the name in the trace.
            const WarningLog warnings;
            const Ref<Sequence> chunk = create<Sequence>(name);
            EXPECT_EQ(chunk->localBounds().x, 0);
            EXPECT_EQ(std::ranges::count(chunk->children(), "Prisoner", &Node::className), prisoners);
            EXPECT_THAT(warnings.lines, testing::IsEmpty());
            chunk->remove();
        }
    };
    for (int zone = 1; zone <= 10; ++zone) {
        check(Zones::find(zone)->sequences, 0);
        check(Zones::find(zone)->prisoners, 1);
        // Zone and biome are both set before the survival list is asked for, so the lists are
        // checked in each pairing the loop makes.
        SequenceManager::setZone(zone);
        Survival::setBiomIndex((zone - 1) % 3);
        check(Survival::sequences(), 0);
    }
    for (int id = 1; id <= 16; ++id) {
        Challenge::setCurrent(id);
        check(Challenge::sequences(), 0);
    }
}

TEST_F(Streaming, EnemyKindsJoinZoneByZone)
{
    // Captain is let in at zone 3, kept out at 4 and let in again at 5, so the rule is not a
    // simple lowest zone.
    const std::tuple<int, std::string_view, bool> cases[] = {
        {0, "Soldier", true}, {0, "Guard", false},   {3, "Captain", true}, {4, "Captain", false},
        {5, "Captain", true}, {9, "Cultist", false}, {10, "Cultist", true}};
    for (const auto& [zone, kind, allowed] : cases) {
        SequenceManager::setZone(zone);
        EXPECT_EQ(SequenceManager::checkEnemyAllowed(kind), allowed) << kind << " in zone " << zone;
    }
    play.start(Mode::survival);
    // Survival allows from its start a kind that the table refuses in zone 9.
    EXPECT_TRUE(SequenceManager::checkEnemyAllowed("Cultist"));
}

} // namespace

} // namespace thornvale
