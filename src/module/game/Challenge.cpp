/*
 * Keeps a fixed table of challenges and one record of the attempt in progress, and answers
 * questions about the rules from the row that the current id selects. setCurrent() has to come
 * before reset(), which takes the starting lives from that row. During the attempt the got and
 * miss counters feed score(), while a miss in an endless challenge can also cost a life, and the
 * last life ends the run through Game.
 */
#include "module/game/Challenge.h"

#include "kit/utils/Maths.h"
#include "module/Main.h"
#include "module/game/Game.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/HudManager.h"
#include "module/system/Sounds.h"

namespace thornvale {

namespace {

struct Kind {
    std::string_view name;
    std::string_view biom;
    /// Both only for the endless challenge of the kind.
    int lives;
    int coef;
};

// Fills row 0, so that lookups stay valid while no challenge is chosen.
constexpr Kind NONE{"", SequenceManager::RUIN, 0, 0};
constexpr Kind COLLECTOR{"collector", SequenceManager::VILL, 25, 20};
// With 0 lives, looseLife() returns at once, so misses do not end the endless hunter challenge.
constexpr Kind HUNTER{"hunter", SequenceManager::RUIN, 0, 65};
constexpr Kind ACROBAT{"acrobat", SequenceManager::RUIN, 3, 600};
constexpr Kind MARKSMAN{"marksman", SequenceManager::TOWN, 3, 150};

// The lists of the fixed challenges close with "Cend"; the endless ones further down leave it out.
constexpr std::string_view COLLECTOR_1[] = {"Cc1", "Cc2", "Cc4", "Cc3", "Cend"};
constexpr std::string_view COLLECTOR_2[] = {"Cc8", "Cc7", "Cc5", "Cc9", "Cc6", "Cend"};
constexpr std::string_view COLLECTOR_3[] = {"Cc10", "Cc11", "Cc13", "Cc12", "Cend"};
constexpr std::string_view HUNTER_1[] = {"Ch3", "Ch1", "Ch2", "Ch4", "Cend"};
constexpr std::string_view HUNTER_2[] = {"Ch7", "Ch5", "Ch6", "Ch8", "Cend"};
constexpr std::string_view HUNTER_3[] = {"Ch9", "Ch13", "Ch10", "Ch12", "Ch14", "Ch11", "Cend"};
constexpr std::string_view ACROBAT_1[] = {"Ca1", "Ca2", "Ca3", "Ca4", "Cend"};
constexpr std::string_view ACROBAT_2[] = {"Ca6", "Ca5", "Ca7", "Ca8", "Cend"};
constexpr std::string_view ACROBAT_3[] = {"Ca9", "Ca10", "Ca11", "Ca12", "Cend"};
constexpr std::string_view MARKSMAN_1[] = {"Cm1", "Cm3", "Cm2", "Cm1", "Cend"};
constexpr std::string_view MARKSMAN_2[] = {"Cm6", "Cm5", "Cm4", "Cend"};
constexpr std::string_view MARKSMAN_3[] = {"Cm8", "Cm7", "Cm9", "Cm3", "Cend"};
constexpr std::string_view COLLECTOR_ALL[] = {"Cc1", "Cc2", "Cc3",  "Cc4",  "Cc5",  "Cc6", "Cc7",
                                              "Cc8", "Cc9", "Cc10", "Cc11", "Cc12", "Cc13"};
constexpr std::string_view HUNTER_ALL[] = {"Ch1", "Ch2",  "Ch3",  "Ch4",  "Ch5",  "Ch6",  "Ch7", "Ch8",
                                           "Ch9", "Ch10", "Ch11", "Ch12", "Ch13", "Ch14", "Ch15"};
constexpr std::string_view ACROBAT_ALL[] = {"Ca1", "Ca2", "Ca3", "Ca4",  "Ca5",  "Ca6",
                                            "Ca7", "Ca8", "Ca9", "Ca10", "Ca11", "Ca12"};
constexpr std::string_view MARKSMAN_ALL[] = {"Cm1", "Cm2", "Cm3", "Cm4", "Cm5", "Cm6", "Cm7", "Cm8", "Cm9"};

struct Row {
    Kind kind;
    ChunkList sequences;
    double speed;
    /// Both -1 for a fixed speed.
    double increase = -1;
    // ScrollingManager::configure() tests this value for -1 to hold the speed steady, and then
    // ignores the increase.
    double maxSpeed = -1;
};

// Ids 1 to 12 are fixed challenges and 13 to 16 endless. A new fixed row must go in before the
// endless ones, and this number must move with them.
constexpr int FIRST_ENDLESS = 13;

/// By id.
constexpr Row CHALLENGES[] = {
    {NONE, {}, 0},
    {COLLECTOR, COLLECTOR_1, 7},
    {COLLECTOR, COLLECTOR_2, 7.5},
    {COLLECTOR, COLLECTOR_3, 7.5},
    {HUNTER, HUNTER_1, 7},
    {HUNTER, HUNTER_2, 7},
    {HUNTER, HUNTER_3, 7},
    {ACROBAT, ACROBAT_1, 8},
    {ACROBAT, ACROBAT_2, 9},
    {ACROBAT, ACROBAT_3, 10},
    {MARKSMAN, MARKSMAN_1, 6},
    {MARKSMAN, MARKSMAN_2, 6.5},
    {MARKSMAN, MARKSMAN_3, 7.5},
    {COLLECTOR, COLLECTOR_ALL, 9, 0.001, 13},
    {HUNTER, HUNTER_ALL, 8, 0.0008, 14},
    {ACROBAT, ACROBAT_ALL, 9, 0.00085, 14},
    {MARKSMAN, MARKSMAN_ALL, 7.5, 0.001, 12.5},
};

// One record serves the whole program. reset() clears the counters and sets the lives, but leaves
// current and running as they are.
struct Attempt {
    int current = 0;
    bool running = false;
    int got = 0;
    int miss = 0;
    int life = 0;
};

Attempt& state()
{
    static Attempt attempt;
    return attempt;
}

// The id is used directly as an index, so it must lie between 0 and 16.
const Row& row()
{
    return CHALLENGES[state().current];
}

} // namespace

void Challenge::reset()
{
    setGot(0);
    setMiss(0);
    // An endless collector challenge begins with 25 lives, a fixed one with 0.
    setLife(infinite() ? row().kind.lives : 0);
}

void Challenge::missOne()
{
    ++state().miss;
    looseLife();
}

void Challenge::looseLife()
{
    if (!running() || !infinite() || life() == 0 || !Main::game().running())
        return;
    Sounds::failure().read(1.6);
    HudManager::shakeChallengeLife();
    // The last life is not subtracted. With 3 lives, two losses bring the count down to 1, and the
    // third calls winChallenge() with life() still at 1.
    if (life() > 1)
        setLife(life() - 1);
    else
        Main::game().winChallenge();
}

std::string Challenge::getType(bool addInfinite)
{
    return std::string(row().kind.name) + (addInfinite && infinite() ? "Infinite" : "");
}

bool Challenge::infinite()
{
    return current() >= FIRST_ENDLESS;
}

std::string_view Challenge::biom()
{
    return row().kind.biom;
}

ChunkList Challenge::sequences()
{
    return row().sequences;
}

double Challenge::speed()
{
    return row().speed;
}

double Challenge::increase()
{
    return row().increase;
}

double Challenge::maxSpeed()
{
    return row().maxSpeed;
}

int Challenge::coef()
{
    return row().kind.coef;
}

int Challenge::score()
{
    // In an endless collector challenge, 12 successes give 12 * 20 = 240 points, and misses do not
    // lower the score. A fixed challenge gives ten points for each percent of successes: 15 got
    // and 5 missed make 75 percent, so 750 points, just enough for the second threshold in SCORE.
    return infinite() ? got() * coef() : 10 * Maths::getPercent(got() + miss(), got());
}

int Challenge::current()
{
    return state().current;
}

// Only the choice of row changes here; the counters of the previous attempt stay until reset().
void Challenge::setCurrent(int id)
{
    state().current = id;
}

bool Challenge::running()
{
    return state().running;
}

// ScrollingManager::start() reads this flag to choose the challenge's speeds, so it has to be set
// before that call.
void Challenge::setRunning(bool running)
{
    state().running = running;
}

int Challenge::got()
{
    return state().got;
}

void Challenge::setGot(int count)
{
    state().got = count;
}

int Challenge::miss()
{
    return state().miss;
}

void Challenge::setMiss(int count)
{
    state().miss = count;
}

int Challenge::life()
{
    return state().life;
}

void Challenge::setLife(int count)
{
    state().life = count;
}

} // namespace thornvale
