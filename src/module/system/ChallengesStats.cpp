/*
 * Keeps the statuses and stars of the challenges, and a snapshot of the stars for the result
 * screen. Scores set stars, all three stars make a challenge DONE, and a DONE challenge lets
 * tryUnlock() open the next. The result screen draws the snapshot first and then reveals what the
 * live table has gained over it, so updateTemp() has to run between one result and the next.
 */
#include "module/system/ChallengesStats.h"

#include "module/game/Challenge.h"
#include "module/interfaces/ChallengeResult.h"
#include "module/system/Reveal.h"
#include "module/system/SaveManager.h"
#include "module/system/Sounds.h"
#include "module/system/StarsManager.h"
#include "module/system/StatsManager.h"
#include "platform/display/Clip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace thornvale {

namespace {

constexpr int NB_STAR = 3;
constexpr int NB_LEVEL = 3;
// Challenges from this number on are endless; those before it come in groups of three levels.
constexpr int FIRST_ENDLESS = 13;
constexpr int ENDLESS_FACTOR = 10;

/// What each star pays at levels I, II and III, and in an endless challenge.
constexpr int REWARDS[NB_LEVEL + 1][NB_STAR] = {
    {400, 600, 800},
    {600, 800, 1200},
    {800, 1200, 2000},
    {1200, 2500, 4000},
};

/// By challenge, the one that opens it; 0 for the first of each kind.
constexpr ChallengesStats::StatusTable PREDECESSOR{0, 0, 1, 2, 0, 4, 5, 0, 7, 8, 0, 10, 11, 3, 6, 9, 12};

struct Records {
    // Entry 0 belongs to no challenge and stays 0.
    Records() { std::fill(status.begin() + 1, status.end(), Status::LOCKED); }

    ChallengesStats::StatusTable status{};
    ChallengesStats::StarsTable stars{};
};

Records& live()
{
    static Records records;
    return records;
}

ChallengesStats::StarsTable& snapshot()
{
    static ChallengesStats::StarsTable stars{};
    return stars;
}

int threshold(int challenge, int star)
{
    // An endless challenge asks ten times the normal score for the same star.
    return Challenge::SCORE.at(star) * (challenge >= FIRST_ENDLESS ? ENDLESS_FACTOR : 1);
}

void revealStar(Clip& star, int index)
{
    Sounds::pop().read(0.1);
    Sounds::impact().read(0.3);
    Sounds::badgesWon[index].read();
    // The total grows here, at the reveal, and not when the score earns the star. Revealing a star
    // twice would count it twice.
    StarsManager::setTotal(StarsManager::total() + 1);
    ChallengeResult::displayReward(index);
    star.stopAt(2);
    Reveal::springIn(star, 5);
}

} // namespace

ChallengesStats::StatusTable& ChallengesStats::status()
{
    return live().status;
}

ChallengesStats::StarsTable& ChallengesStats::stars()
{
    return live().stars;
}

const ChallengesStats::StarsTable& ChallengesStats::starsTemp()
{
    return snapshot();
}

void ChallengesStats::init()
{
    // A fresh Records locks every challenge and clears the stars. The snapshot is left alone.
    live() = {};
}

void ChallengesStats::setStatus(int challenge, int value)
{
    status().at(challenge) = std::max(status().at(challenge), value);
}

void ChallengesStats::unlock()
{
    for (int challenge = 1; challenge <= NB_CHALLENGE; ++challenge)
        if (PREDECESSOR[challenge] == 0)
            setStatus(challenge, Status::OPEN);
    SaveManager::saveChallengesStats();
}

bool ChallengesStats::tryUnlock(int challenge)
{
    const int predecessor = PREDECESSOR.at(challenge);
    // Challenge 5 waits for 4 to be DONE, and the endless 13 for 3. Those without a predecessor
    // are left to unlock().
    if (predecessor == 0 || status()[predecessor] != Status::DONE || status()[challenge] != Status::LOCKED)
        return false;
    setStatus(challenge, Status::OPEN);
    SaveManager::saveChallengesStats();
    return true;
}

void ChallengesStats::checkCompleteStars(int score)
{
    // Stars are only ever set here, so a poorer score later takes none away. Nothing is saved at
    // this point.
    for (int star = 0; star < NB_STAR; ++star)
        if (score >= threshold(Challenge::current(), star))
            stars().at(Challenge::current())[star] = true;
}

void ChallengesStats::completeLevel()
{
    // Reads the live stars, so checkCompleteStars() has to come first for the latest score to
    // count.
    if (gotAllStars(Challenge::current()))
        setStatus(Challenge::current(), Status::DONE);
}

void ChallengesStats::updateTemp()
{
    snapshot() = stars();
}

bool ChallengesStats::unlocked()
{
    return status()[1] > Status::LOCKED;
}

bool ChallengesStats::gotNew()
{
    return std::ranges::count(status(), Status::OPEN) > 0;
}

bool ChallengesStats::gotAllStars(int challenge)
{
    return stars().at(challenge) == ALL_MARKS;
}

bool ChallengesStats::isComplete(int challenge, int star)
{
    return stars().at(challenge).at(star);
}

int ChallengesStats::getReward(int star)
{
    const int challenge = Challenge::current();
    // Challenge 5 gives (5 - 1) % 3 = 1, the row of level II, while 13 and above take the last
    // row. `star` runs from 0 to 2 and isn't checked.
    return REWARDS[challenge >= FIRST_ENDLESS ? NB_LEVEL : (challenge - 1) % NB_LEVEL][star];
}

int ChallengesStats::getNbStars(int first, int endless)
{
    int count = 0;
    // With 4 and 14, this counts the stars of 4, 5, 6 and 14, twelve at most.
    for (const int challenge : {first, first + 1, first + 2, endless})
        count += countOf(stars().at(challenge));
    return count;
}

int ChallengesStats::totalNbStars()
{
    int count = 0;
    for (const Marks& marks : stars())
        count += countOf(marks);
    return count;
}

void ChallengesStats::display(const StarsTable& table, int challenge, Clip& stars, TextField* best,
                              bool withRequirements)
{
    // The caller picks the table, so the same drawing serves the snapshot and the live stars.
    const Marks& won = table.at(challenge);
    Reveal::drawMarks(stars, won);
    if (best)
        best->setText(std::to_string(StatsManager::challengeBest(challenge)));
    for (int star = 0; star < NB_STAR; ++star) {
        // The fields are named from 1, the stars counted from 0. A star already won gets an empty
        // text, which also clears what an earlier display left there.
        stars.child<TextField>("score" + std::to_string(star + 1))
            .setText(withRequirements && !won[star] ? std::to_string(threshold(challenge, star)) : "");
    }
}

int ChallengesStats::displayStarsResult(int challenge, Clip& stars, int spacing)
{
    stars.setAlpha(1);
    // Must precede the check below, so that the screen starts from the stars held before this run.
    display(starsTemp(), challenge, stars);
    // Credits Challenge::current(), so `challenge` has to be that same one for the new stars to
    // show.
    checkCompleteStars(Challenge::score());

    // The parameter `stars` hides the method of that name, hence live().stars.
    const Marks gained = gainedSince(starsTemp()[challenge], live().stars[challenge]);
    for (int index = 0; index < NB_STAR; ++index) {
        // The delay follows the star's place, not the number gained: with a spacing of 20, gaining
        // only the second and third reveals them after 20 and 40 frames.
        if (gained[index])
            delayedCall(frames(index * spacing),
                        [star = ref(&Reveal::mark(stars, index)), index] { revealStar(*star, index); });
    }
    // Returned at once, while the reveals are still to come.
    return countOf(gained);
}

} // namespace thornvale
