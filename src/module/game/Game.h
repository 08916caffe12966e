#pragma once

#include "kit/system/GameCore.h"
#include "platform/display/Container.h"

namespace thornvale {

class Block;
class Prowler;
class Screen;
class Tween;

/// The run: its scene, and how each mode starts, pauses, is won, is lost and is left.
class Game : public GameCore {
public:
    static constexpr int CONTINUE_CREDITS = 2;

    // The scene is built anew at every start and stays until the next one. Before the first start
    // there is none.
    bool hasScene() const { return _prowler != nullptr; }
    Prowler& prowler() const { return *_prowler; }
    Block& floor() const { return *_floor; }
    Container& sequences() const { return *_sequences; }
    Container& boss() const { return *_boss; }
    Container& projectiles() const { return *_projectiles; }
    Container& effects() const { return *_effects; }
    Container& effectsFore() const { return *_effectsFore; }
    Container& foreground() const { return *_foreground; }
    Container& npc() const { return *_npc; }

    int continueCredit() const { return _continueCredit; }
    bool cloudAllowed() const;

    // Starting and leaving (run/Starts.cpp).
    void start(bool restart = false, bool continued = false) override;
    void startArena(bool restart = false);
    void startChallenge(bool restart = false);
    void startSurvival(bool restart = false);
    void stop() override;
    /// Leaves the run; `resetStats` drops what it earned in the zone records.
    void end(bool resetStats = false);
    void restart(bool resetStats = false);
    void restartArena();
    void restartChallenge();
    void restartSurvival();

    // Pausing (run/Pause.cpp).
    void pause(bool displayPauseScreen = true) override;
    /// Resumes after the countdown.
    void resumeCd();
    void resume() override;

    // Winning and losing (run/Outcomes.cpp).
    void win() override;
    void winChallenge();
    void completeZone();
    void defeatBoss();
    void displayVictory();
    void endTuto();

    // What follows a result sequence (run/Results.cpp).
    void endGameResults();
    void endChallengeResults();
    void endSurvivalResults();
    void displayResultButtons(bool failed = false);

    /// Calls back after some frames that no pause halts, unless the run stops or another starts first.
    void after(int frameCount, Callback callback);

protected:
    void _addGraphics() override;
    void _initialize() override;
    void _lose() override;
    void _pressPause(const Event& event) override;

private:
    void _setRunning(bool arena, bool challenge, bool survival);
    void _cancelPending();
    void _showPauseScreens();
    void _displayResult(Screen* screen, int delay, Callback display);
    void _displayContinueButtons();
    void _offer(Screen& buttons);
    void _pressResultKey(const Event& event);
    void _leaveTuto();

    int _continueCredit = 0;
    Ref<Prowler> _prowler;
    Ref<Block> _floor;
    Ref<Container> _sequences;
    Ref<Container> _boss;
    Ref<Container> _projectiles;
    Ref<Container> _effects;
    Ref<Container> _effectsFore;
    Ref<Container> _foreground;
    Ref<Container> _npc;
    std::vector<Ref<Tween>> _pending;
};

} // namespace thornvale
