/*
 * Keeps the progress of each zone twice: the live records, which play changes, and a snapshot of
 * them. updateTemp() takes the snapshot, and resetToTemp() throws away what was gained since. The
 * result screens first draw the snapshot, then reveal one by one the marks that only the live
 * records have, crediting a star for each revealed mission or prisoner. The snapshot must
 * therefore stay untouched until the results have been shown.
 */
#include "module/system/ZonesStats.h"

#include "kit/utils/Maths.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/GameResult.h"
#include "module/interfaces/Menu.h"
#include "module/system/Missions.h"
#include "module/system/Reveal.h"
#include "module/system/Sounds.h"
#include "module/system/StarsManager.h"
#include "module/system/StatsManager.h"
#include "platform/display/Clip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace thornvale {

namespace {

// In the order of the marks that badgesOf() returns, since an index into one is used for the
// other.
constexpr const char* BADGE_NAMES[] = {"complete", "perfect", "complete100"};
constexpr int BADGE_100 = 2;

struct Records {
    // Zone 0 starts open, while the other zones start locked.
    Records() { status[0] = Status::OPEN; }

    // One entry more than NB_ZONE, so that a zone's number is its index.
    ZonesStats::StatusTable status = ZonesStats::StatusTable(ZonesStats::NB_ZONE + 1, Status::LOCKED);
    ZonesStats::PerfectTable perfect{};
    ZonesStats::MarksTable missions{};
    ZonesStats::MarksTable prisoners{};
};

Records& live()
{
    static Records records;
    return records;
}

// Holds fresh records until the first updateTemp(), so an earlier resetToTemp() would wipe the
// progress.
Records& snapshot()
{
    static Records records;
    return records;
}

int lastZoneWith(int status)
{
    // Starts at NB_ZONE, so an entry that setStatus() appended beyond it is not counted. If zone 1
    // is done, zone 2 played, zone 3 open and the rest locked, PLAYED gives 2 and OPEN gives 3.
    // Without a match the result is 0.
    int zone = ZonesStats::NB_ZONE;
    while (zone > 0 && live().status[zone] < status)
        --zone;
    return zone;
}

Marks badgesOf(const ZonesStats::PerfectTable& perfect, const ZonesStats::StatusTable& status, int zone)
{
    // A finished zone is above PLAYED, so it keeps its first badge; the third needs exactly DONE.
    return {status.at(zone) >= Status::PLAYED, perfect.at(zone), status.at(zone) == Status::DONE};
}

/// Calls `reveal` with the index of each gained mark, one after the other, `spacing` frames apart.
void schedule(const Marks& gained, int spacing, const std::function<void(int)>& reveal)
{
    // Counts only the gained marks, so there is no pause for the others: with marks 0 and 2 gained
    // and a spacing of 20, they appear at 0 and 20 frames.
    int turn = 0;
    for (int index = 0; index < std::ssize(gained); ++index)
        if (gained[index])
            delayedCall(frames(spacing * turn++), [reveal, index] { reveal(index); });
}

// Called once for each revealed mark, so the wallet rises in step with the screen and not when the
// mission is completed.
void creditStar()
{
    Sounds::pop().read(0.1);
    Sounds::completion().read(0.25);
    StarsManager::setTotal(StarsManager::total() + 1);
    GameResult::displayNewStar();
}

void revealPrisoner(Clip& mark)
{
    mark.setAlpha(1);
    mark.stopAt(3);
    mark.child<Clip>("anime").playFrom(2);
    Reveal::shine(mark);
}

void revealMission(Clip& mark)
{
    mark.stopAt(2);
    Reveal::springIn(mark, 2.8);
}

int revealStars(const Marks& gained, Clip& row, int spacing, void (*reveal)(Clip&))
{
    row.setAlpha(1);
    // A spacing of 0 means counting only: no mark is revealed and no star is credited, but the
    // number gained is still returned.
    if (spacing != 0) {
        schedule(gained, spacing, [row = ref(&row), reveal](int index) {
            creditStar();
            reveal(Reveal::mark(*row, index));
        });
    }
    return countOf(gained);
}

void launchFirework()
{
    const double x = 200 + Maths::rand(400);
    const double y = 200 + Maths::rand(200);
    Menu::createFirework(GameResult::particles(), x, y);
}

void revealBadge(Clip& badge, int index)
{
    badge.setAlpha(1);
    badge.stopAt(2);
    Sounds::throwHeavy().read(0.5, 50);
    tween(badge, frames(11))
        .from(Prop::scale, 3)
        .from(Prop::alpha, 0)
        .ease(Ease::quintIn)
        .onComplete(badge.guard([&badge, index] {
            Reveal::land(badge, index);
            GameResult::displayBadgeReward(index);
        }));
    // The badge takes 11 frames to land, so the fireworks, at 15, 25 and 30 frames, follow the
    // landing.
    if (index == BADGE_100)
        for (const int wait : {15, 25, 30})
            delayedCall(frames(wait), launchFirework);
}

} // namespace

ZonesStats::StatusTable& ZonesStats::status()
{
    return live().status;
}

ZonesStats::PerfectTable& ZonesStats::perfect()
{
    return live().perfect;
}

ZonesStats::MarksTable& ZonesStats::missions()
{
    return live().missions;
}

ZonesStats::MarksTable& ZonesStats::prisoners()
{
    return live().prisoners;
}

const ZonesStats::StatusTable& ZonesStats::statusTemp()
{
    return snapshot().status;
}

const ZonesStats::PerfectTable& ZonesStats::perfectTemp()
{
    return snapshot().perfect;
}

const ZonesStats::MarksTable& ZonesStats::missionsTemp()
{
    return snapshot().missions;
}

const ZonesStats::MarksTable& ZonesStats::prisonersTemp()
{
    return snapshot().prisoners;
}

void ZonesStats::init()
{
    Records fresh;
    // Completing the last zone appends a status beyond NB_ZONE. That entry is carried over, so a
    // reset clears the progress but keeps the table's length.
    if (status().size() > fresh.status.size())
        fresh.status.push_back(status().back());
    live() = fresh;
}

void ZonesStats::setStatus(int zone, int value)
{
    // A zone just past the end is appended, which happens when the last zone is completed and the
    // next one is opened.
    if (zone == std::ssize(status()))
        status().push_back(value);
    // A status never goes down: replaying a finished zone leaves it finished, and opening the next
    // zone does not undo its completion.
    status().at(zone) = std::max(status().at(zone), value);
}

void ZonesStats::completeLevel()
{
    const int zone = SequenceManager::zone();
    // Expects the run's missions and prisoners to be marked already, as the test for DONE below
    // reads them.
    setStatus(zone, Status::PLAYED);
    setStatus(zone + 1, Status::OPEN);
    if (StatsManager::game().get("nbHitTaken") == 0)
        perfect().at(zone) = true;
    // Comes after the perfect mark is set, so a run without a hit counts at once. The marks stay
    // from one run to the next: a zone made perfect earlier becomes DONE when a later run
    // completes its last missing mark.
    if (perfect().at(zone) && allComplete(missions(), zone) && allComplete(prisoners(), zone))
        setStatus(zone, Status::DONE);
}

void ZonesStats::completeMission(int index)
{
    missions().at(SequenceManager::zone()).at(index) = true;
}

void ZonesStats::completePrisoner(int number)
{
    // Prisoners are numbered from 1 here, whereas isFree() takes an index from 0.
    prisoners().at(SequenceManager::zone()).at(number - 1) = true;
}

void ZonesStats::updateTemp()
{
    snapshot() = live();
}

void ZonesStats::resetToTemp()
{
    live() = snapshot();
}

bool ZonesStats::isComplete(int zone, int missionIndex)
{
    return missions().at(zone).at(missionIndex);
}

bool ZonesStats::isFree(int index)
{
    return prisoners().at(SequenceManager::zone()).at(index);
}

bool ZonesStats::allComplete(const MarksTable& table, int zone)
{
    return table.at(zone) == ALL_MARKS;
}

int ZonesStats::calculateZoneStars(int zone)
{
    // Each completed mission and each freed prisoner is worth one star; badges add none.
    return countOf(missions().at(zone)) + countOf(prisoners().at(zone));
}

int ZonesStats::getNbComplete(const MarksTable& table)
{
    int count = 0;
    for (const Marks& marks : table)
        count += countOf(marks);
    return count;
}

int ZonesStats::getNbPerfect()
{
    // Skips entry 0, so only zones from 1 up are counted.
    return static_cast<int>(std::count(perfect().begin() + 1, perfect().end(), true));
}

int ZonesStats::lastZone()
{
    return lastZoneWith(Status::OPEN);
}

int ZonesStats::lastZoneComplete()
{
    return lastZoneWith(Status::PLAYED);
}

void ZonesStats::displayBadges(const PerfectTable& perfect, const StatusTable& status, int zone, Clip& badges)
{
    badges.setAlpha(1);
    const Marks earned = badgesOf(perfect, status, zone);
    // Frame 2 shows an earned badge and frame 1 a missing one.
    for (int index = 0; index < std::ssize(earned); ++index)
        badges.child<Clip>(BADGE_NAMES[index]).stopAt(earned[index] ? 2 : 1);
}

void ZonesStats::displayMissions(const MarksTable& table, int zone, Clip& missions, bool withTexts,
                                 bool withProgress)
{
    Reveal::drawMarks(missions, table.at(zone));
    if (!withTexts)
        return;
    for (int index = 0; index < std::ssize(table[zone]); ++index) {
        const Mission& mission = Missions::get(zone, index);
        // The text fields are numbered from 1 and the missions from 0.
        missions.child<TextField>("text" + std::to_string(index + 1))
            .setText(withProgress ? mission.status() : mission.instruction());
    }
}

void ZonesStats::displayPrisoners(const MarksTable& table, int zone, Clip& prisoners)
{
    Reveal::drawMarks(prisoners, table.at(zone));
}

void ZonesStats::displayZoneButton(int zone, Clip* perfectMark, Clip* stars)
{
    // Either clip may be null and is then left out.
    if (perfectMark) {
        perfectMark->setAlpha(perfect().at(zone) ? 1 : 0);
        perfectMark->stopAt(perfect().at(zone) ? 2 : 1);
    }
    // Frame 1 stands for no star, so two missions and one prisoner lead to frame 4.
    if (stars)
        stars->stopAt(calculateZoneStars(zone) + 1);
}

void ZonesStats::displayZoneEnter(int zone, Clip& badges, Clip& missions, Clip& prisoners)
{
    displayBadges(perfect(), status(), zone, badges);
    // Goes through live() because the parameters hide the methods missions() and prisoners().
    displayMissions(live().missions, zone, missions);
    displayPrisoners(live().prisoners, zone, prisoners);
}

int ZonesStats::displayPrisonersResult(int zone, Clip& prisoners, int spacing)
{
    // The old marks are drawn first, so that the gained ones are still missing when their reveal
    // begins.
    displayPrisoners(prisonersTemp(), zone, prisoners);
    const Marks gained = gainedSince(prisonersTemp()[zone], live().prisoners[zone]);
    return revealStars(gained, prisoners, spacing, revealPrisoner);
}

int ZonesStats::displayMissionsResult(int zone, Clip& missions, int spacing)
{
    displayMissions(missionsTemp(), zone, missions, true, true);
    const Marks gained = gainedSince(missionsTemp()[zone], live().missions[zone]);
    return revealStars(gained, missions, spacing, revealMission);
}

Marks ZonesStats::displayBadgesResult(int zone, Clip& badges, int spacing)
{
    displayBadges(perfectTemp(), statusTemp(), zone, badges);
    // Badges are worked out from both sets of records and compared, as they are not stored
    // themselves. A zone that goes from open to DONE in one perfect run gains all three, revealed
    // at 0, 1 and 2 times the spacing.
    const Marks gained =
        gainedSince(badgesOf(perfectTemp(), statusTemp(), zone), badgesOf(perfect(), status(), zone));
    schedule(gained, spacing, [badges = ref(&badges)](int index) {
        revealBadge(badges->child<Clip>(BADGE_NAMES[index]), index);
    });
    return gained;
}

} // namespace thornvale
