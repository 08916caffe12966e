/*
 * Builds the campaign's missions from a constant table of goals and passes award events on to
 * them. init must run before get, since it fills the shared table. dispatch addresses no mission:
 * it sends the event on the stage, where whichever missions are then listening for that name count
 * it, so goals of several zones can use the same award.
 */
#include "module/system/Missions.h"

#include "kit/system/Global.h"
#include "module/system/ZonesStats.h"

namespace thornvale {

namespace {

// What the player reads, the event that counts and how often it must come. A goal written without
// a number needs its event once.
struct Goal {
    std::string_view text;
    std::string_view award;
    int target = 1;
};

// Matches the size of Marks, which holds the missions of a zone.
constexpr int PER_ZONE = 3;

// Zones 4, 7 and 10 end with a boss, so their goals cannot use the awards of the dive point.
// clang-format off
constexpr Goal GOALS[ZonesStats::NB_ZONE][PER_ZONE] = {
    {{"Beat 8 enemies", "awardEnemyKilled", 8},
     {"Bounce 8 times on mushrooms", "awardBounce", 8},
     {"Beat 3 enemies while sliding", "awardEnemyKilledTackle", 3}},
    {{"Perform 4 stomps", "awardStomped", 4},
     {"Beat 12 enemies", "awardEnemyKilled", 12},
     {"Shoot 4 enemies with projectiles", "awardEnemyKilledProj", 4}},
    {{"Offer a flower to a Glimette", "awardFlowerGave"},
     {"Reach a x5 Combo", "awardComboX5"},
     {"Pick up a gold cup", "awardCupGot"}},
    {{"Beat 5 enemies from behind", "awardEnemyBack", 5},
     {"Beat 4 Mages", "awardMageKilled", 4},
     {"Glide for a total of 6 seconds", "awardParachuteTime6"}},
    {{"Pick up 3 gold helmet", "awardHelmetGot", 3},
     {"Loot the chest at the windmill", "awardWindmillChest"},
     {"Don't hurt anyone", "awardPercentKilled0"}},
    {{"Beat 25 enemies", "awardEnemyKilled", 25},
     {"Beat 1 enemy from very far", "awardEnemyKilledFar"},
     {"Stay above the ground for 20s", "awardTimeOnRoof20"}},
    {{"Shoot 3 enemies while in air", "awardEnemyKilledProjAir", 3},
     {"Pick up 5 sapphire", "awardSapphireGot", 5},
     {"Reach a x12 Combo", "awardComboX12"}},
    {{"Beat 2 Elite Spearmen", "awardGuardEliteKilled", 2},
     {"Jump beyond the top of the screen", "awardBeyondTopScreen"},
     {"Use only projectiles to beat enemies", "awardNoCloseKill"}},
    {{"Pick up 3 rubies", "awardRubyGot", 3},
     {"Don't throw a single projectile", "awardNoProjKill"},
     {"Reach a x25 Combo", "awardComboX25"}},
    {{"Pick up the Sacred Cross", "awardCrossGot"},
     {"Beat 5 Cultists", "awardCultistKilled", 5},
     {"Stay above the ground for 35s", "awardTimeOnRoof35"}},
};
// clang-format on

using Table = std::array<std::array<Ref<Mission>, PER_ZONE>, ZonesStats::NB_ZONE>;

Table& table()
{
    // Lives for the whole program, so the missions that get returns stay in place until init
    // replaces them.
    static Table missions;
    return missions;
}

} // namespace

void Missions::init()
{
    for (int zone = 1; zone <= ZonesStats::NB_ZONE; ++zone) {
        for (int index = 0; index < PER_ZONE; ++index) {
            // Zones count from 1 but rows from 0, so zone 10 reads GOALS[9].
            const Goal& goal = GOALS[zone - 1][index];
            table()[zone - 1][index] = make<Mission>(zone, index, goal.text, goal.award, goal.target);
        }
    }
}

Mission& Missions::get(int zone, int index)
{
    // Both at() calls throw std::out_of_range, for zone 0 or an index of 3 for example, instead of
    // reading outside the table.
    return *table().at(zone - 1).at(index);
}

void Missions::dispatch(EventName award)
{
    Global::stage().send(award);
}

} // namespace thornvale
