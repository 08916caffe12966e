/*
 * Derives the two survival trophies from the lifetime bests and draws them; no tier is saved, only
 * compared. updateTemp() notes the tiers before a run's figures are stored, and displayResult()
 * then stores a figure, works the tier out again and reveals the trophy if it rose. Calling
 * updateTemp() between the run and its result would hide the gain.
 */
#include "module/system/SurvivalStats.h"

#include "module/system/Reveal.h"
#include "module/system/SaveManager.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"
#include "platform/core/Log.h"
#include "platform/display/Clip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

constexpr int NB_TIER = 4;

struct State {
    bool unlocked = false;
    /// The tiers at the start of the run.
    int distanceTier = 0;
    int scoreTier = 0;
};

State& state()
{
    static State instance;
    return instance;
}

// Falls back to distance for an unknown id, just as getTrophyState() does, so a best is compared
// with its own table.
const std::array<int, NB_TIER + 1>& thresholds(std::string_view id)
{
    return id == SurvivalStats::SCORE ? SurvivalStats::TROPHY_SCORE : SurvivalStats::TROPHY_DISTANCE;
}

void displayTrophy(const Clip& container, std::string_view id, std::string_view unit)
{
    const std::string name(id);
    if (auto* best = container.find<TextField>("best" + name))
        best->setText(std::to_string(StatsManager::survivalBest(id)).append(unit));

    // The clip's frames count from 1, so tier 0 is frame 1. With a best distance of 1600 the tier
    // is 2: frame 3 shows, the first two thresholds are blank and 2500 and 4000 remain as goals.
    const int reached = SurvivalStats::getTrophyState(id);
    Clip& trophy = container.child<Clip>("trophy" + name);
    trophy.stopAt(reached + 1);
    for (int tier = 1; tier <= NB_TIER; ++tier) {
        trophy.child<TextField>("score" + std::to_string(tier))
            .setText(tier > reached ? std::to_string(thresholds(id)[tier]) : "");
    }
    Log::trace(name + " state = " + std::to_string(reached));
}

void revealTrophy(Clip& trophy, int tier, double delay)
{
    // Read before the clip is blown up to 3, because the tween has to bring it back to this size.
    const double scale = trophy.scaleX();
    trophy.setAlpha(0);
    trophy.setScale(3);
    Sounds::throwHeavy().read(0.5, 50);
    Reveal::shine(trophy);
    trophy.stopAt(tier + 1);
    tween(trophy, frames(11))
        .to(Prop::scale, scale)
        .to(Prop::alpha, 1)
        .ease(Ease::quintIn)
        .delay(delay + 4)
        .onComplete(trophy.guard([&trophy] { Reveal::land(trophy, 3); }));
}

} // namespace

void SurvivalStats::init()
{
    setUnlocked(false);
}

void SurvivalStats::unlock()
{
    setUnlocked(true);
    // Saving happens here and not in setUnlocked(), so init() can reset the flag without writing a
    // save.
    SaveManager::saveSurvivalStats();
}

bool SurvivalStats::unlocked()
{
    return state().unlocked;
}

void SurvivalStats::setUnlocked(bool unlocked)
{
    state().unlocked = unlocked;
}

int SurvivalStats::getTrophyState(std::string_view id)
{
    const int best = StatsManager::survivalBest(id == SCORE ? SCORE : DISTANCE);
    // Searches from the top tier down, and a best equal to a threshold earns it. A score of 7000
    // fails 50000 and 20000, then stops at tier 2; below 3000 the loop ends at 0.
    int tier = NB_TIER;
    while (tier > 0 && best < thresholds(id)[tier])
        --tier;
    return tier;
}

void SurvivalStats::updateTemp()
{
    state().distanceTier = getTrophyState(DISTANCE);
    state().scoreTier = getTrophyState(SCORE);
}

void SurvivalStats::displayDistance(Clip& container)
{
    displayTrophy(container, DISTANCE, "m");
}

void SurvivalStats::displayScore(Clip& container)
{
    displayTrophy(container, SCORE, "");
}

void SurvivalStats::displayZone(Clip& container)
{
    container.child<TextField>("bestZone").setText(std::to_string(StatsManager::survivalBest("Zone")));
}

bool SurvivalStats::displayResult(std::string_view id, Clip& trophy, double delay)
{
    // storeSurvival() has to run before the tier is read again, or the new figure would not count.
    // From a noted best of 1400 m, tier 1, a run of 2600 m gives tier 3 and a single reveal that
    // skips tier 2.
    const int before = id == SCORE ? state().scoreTier : state().distanceTier;
    StatsManager::storeSurvival(id, delay);
    const int tier = getTrophyState(id);
    if (tier <= before)
        return false;
    revealTrophy(trophy, tier, delay);
    return true;
}

} // namespace thornvale
