/*
 * Keeps the state of an endless run and answers where the next dive lies and which biome and
 * chunks are in play. It all sits in one Journey: reset() brings it back to its first values, and
 * update() moves it on after a dive. The zone number itself belongs to SequenceManager, which in
 * turn fills its bag from sequences(), so update() must have set the new number before the bag is
 * refilled.
 */
#include "module/game/Survival.h"

#include "kit/effects/CloudsGenerator.h"
#include "kit/system/Global.h"
#include "module/Main.h"
#include "module/elements/scrolling/Sequence.h"
#include "module/events/SequenceEvent.h"
#include "module/game/Game.h"
#include "module/game/SequenceManager.h"
#include "platform/library/Library.h"
#include "platform/text/TextField.h"

namespace thornvale {

namespace {

constexpr std::string_view BIOM[] = {SequenceManager::RUIN, SequenceManager::TOWN, SequenceManager::VILL};

constexpr std::string_view ZONE_1[] = {"R1", "R2", "R5", "R6", "R7", "R8", "R9", "R10", "R21", "R23"};
constexpr std::string_view ZONE_2[] = {"T6", "T7", "T8", "T9", "T10", "T11"};
constexpr std::string_view ZONE_3[] = {"V2", "V5", "V6", "V7", "V8", "V10", "V13", "V18"};
constexpr std::string_view ZONE_4[] = {"R4", "R11", "R12", "R13", "R14", "R15", "R16", "R17", "R20"};
constexpr std::string_view ZONE_5[] = {"T12", "T13", "T14", "T15", "T16", "T17"};
// Indexed by zone - 1. The biomes of the lists follow the order of BIOM, starting over with the
// ruins at zone 4.
constexpr ChunkList SEQUENCES[] = {ZONE_1, ZONE_2, ZONE_3, ZONE_4, ZONE_5};

constexpr std::string_view HARD_RUINS[] = {"R1",  "R4",  "R8",  "R9",  "R10", "R11", "R12",
                                           "R13", "R14", "R15", "R16", "R17", "R18", "R19",
                                           "R20", "R21", "R22", "R23", "C2"};
constexpr std::string_view HARD_TOWN[] = {"T6",  "T7",  "T8",  "T9",  "T10", "T11", "T12",
                                          "T13", "T14", "T15", "T16", "T17", "T18", "T19",
                                          "T20", "T21", "T22", "T23", "T25", "C1"};
constexpr std::string_view HARD_VILLAGE[] = {"V1",  "V2",  "V5",  "V6",  "V7",  "V8",  "V10",
                                             "V11", "V12", "V13", "V14", "V15", "V16", "V17",
                                             "V18", "V19", "V20", "C1",  "C2"};
// In the order of BIOM, as both are read with the same index.
constexpr ChunkList HARD_SEQUENCES[] = {HARD_RUINS, HARD_TOWN, HARD_VILLAGE};

struct Journey {
    bool running = false;
    bool hardcore = false;
    int biomIndex = 0;
    int interval = Survival::INTERVAL_BASE;
    int nextDive = Survival::FIRST_DIVE;
    int prevDive = 0;
};

Journey& state()
{
    static Journey journey;
    return journey;
}

} // namespace

void Survival::reset()
{
    // running() is read before the assignment, so a reset keeps the mode as it is while the rest
    // returns to its defaults.
    state() = {.running = running()};
}

void Survival::update()
{
    Journey& s = state();
    // The interval is added before it grows: the dives come at 280, then 600, 980 and 1420, with
    // gaps of 320, 380 and 440.
    s.nextDive += s.interval;
    s.interval += INTERVAL_PITCH;
    s.biomIndex = (s.biomIndex + 1) % std::size(BIOM);

    const int zone = SequenceManager::zone() + 1;
    // Stays set from here on, although the zones after this one show the plain sign again.
    if (zone == HARDCORE_ZONE)
        s.hardcore = true;
    const Ref<Sequence> sign = create<Sequence>(zone == HARDCORE_ZONE ? "SeqHardcore" : "SeqZone");
    sign->child<TextField>("numZone").setText(std::to_string(zone));

    CloudsGenerator::start(Main::game().cloudAllowed());
    SequenceManager::setZone(zone);
    // Sent last, so that a listener asking for the biome or the zone gets the new ones.
    Global::stage().send(SequenceEvent::UPDATE_BACKGROUND);
}

std::string_view Survival::biom()
{
    return BIOM[biomIndex()];
}

// Zones 1 to 5 have lists of their own; from 6 on the biome picks a hard one. A run that begins in
// zone 1 with index 0 reaches zone 6 with 5 % 3 = 2, the village.
ChunkList Survival::sequences()
{
    const int zone = SequenceManager::zone();
    return zone >= 1 && zone < HARDCORE_ZONE ? SEQUENCES[zone - 1] : HARD_SEQUENCES[biomIndex()];
}

// With a pitch of 0, each zone starts at the same speed of 8.
double Survival::speedStart()
{
    return SPEED_START + SPEED_START_PITCH * SequenceManager::zone();
}

// If the last dive was landed at 290 and the next is due at 600, this gives 310. update() moves
// only nextDive, so the landing has to be reported through setPrevDive().
int Survival::zoneLenght()
{
    return nextDive() - prevDive();
}

int Survival::nextDive()
{
    return state().nextDive;
}

int Survival::prevDive()
{
    return state().prevDive;
}

void Survival::setPrevDive(int distance)
{
    state().prevDive = distance;
}

bool Survival::hardcoreMode()
{
    return state().hardcore;
}

void Survival::setHardcoreMode(bool on)
{
    state().hardcore = on;
}

bool Survival::running()
{
    return state().running;
}

void Survival::setRunning(bool running)
{
    state().running = running;
}

int Survival::biomIndex()
{
    return state().biomIndex;
}

// Must be 0 to 2, as biom() and sequences() index their arrays with it unchecked.
void Survival::setBiomIndex(int index)
{
    state().biomIndex = index;
}

} // namespace thornvale
