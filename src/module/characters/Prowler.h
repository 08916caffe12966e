#pragma once

#include "module/characters/Character.h"

#include <array>
#include <vector>

namespace thornvale {

class DustGenerator;
class FilterFade;

/// The hero of one run. He runs in place while the world scrolls, and the level tells him what he meets
/// by sending CharacterEvents on him. The code is split by concern in prowler/.
class Prowler final : public Character {
public:
    static constexpr double BASE_SPEED_X = 2.15;
    static constexpr double PROJ_SPEED_BASE = 18;
    static constexpr double GLIDE_COST_BASE = 3.15;
    static constexpr double STAMINA_MAX = 130;
    static constexpr double STAMINA_REGEN = 0.65;
    static constexpr double HIT_BOX_SCALEY = 4.8;
    /// The height of his grip above his feet.
    static constexpr double HANG_POINT_Y = 75;

    static constexpr const char* DOUBLE_JUMP = "doubleJump";
    static constexpr const char* GLIDE = "glide";
    static constexpr const char* LOCKPICK = "lockpick";
    static constexpr const char* RUN_WALL = "runWall";
    static constexpr const char* STOMP = "stomp";
    static constexpr const char* SWING = "swing";
    /// The skill learned when a zone opens; "n" for none.
    static constexpr std::array<std::string_view, 12> NEW_SKILL_ZONE{
        "n", "n", STOMP, DOUBLE_JUMP, GLIDE, "n", RUN_WALL, "n", "n", "n", "n", "n"};

    using Skills = std::map<std::string, bool>;

    // The chosen skins and the learned skills, which outlive a run.
    static const std::string& costume();
    static const std::string& weapon();
    static const std::string& projectile();
    static const std::string& parachute();
    static void setCostume(std::string label);
    static void setWeapon(std::string label);
    static void setProjectile(std::string label);
    static void setParachute(std::string label);
    static void resetSkins();
    static bool paraIsJet();
    static bool weaponIsBlunt();
    static bool weaponIsMagic();
    /// The suffix of the gliding moves: "Jet" or nothing.
    static std::string addJet();

    static Skills& skills();
    static void initSkills();
    /// Grants and saves the skill of the highest open zone, and gives its id; empty if nothing is new.
    static std::string checkNewSkill();

    void init();

    /// Bounces off a prop with its own strength or, without a prop, with the one given.
    void bounce(const Node* prop, double power = -1, double coefficient = -1);
    /// A fan's updraft.
    void propulse(double value);
    /// Plays the next contact attack.
    void attack();
    /// The contact attacks that he draws from, the bought moves among them.
    const std::vector<std::string>& attackMoves() const { return _atkMoves; }
    /// The finishing blow on the last boss of a fight.
    void killBoss();
    void lock();
    void unlock();
    /// Rolls whether his projectile flies on through the enemy that it hit.
    bool tryPierce();
    void stopSoundsLoop();

    bool canHang() const;
    bool canHit() const;
    bool gliding() const;
    bool onGround() const { return _onGround; }
    bool onRope() const { return _onRope; }
    bool onWall() const { return _onWall; }
    bool hasGoneDown() const { return _hasGoneDown; }
    bool hasThrowInAir() const { return _hasThrowInAir; }
    bool hasUsedSprings() const { return _hasUsedSprings; }
    bool locked() const { return _locked; }
    double stamina() const { return _stamina; }

private:
    static constexpr double JUMP_STRENGTH = -24;

    // prowler/Profile.cpp
    static bool _knows(const char* skill);

    // prowler/Moves.cpp
    void _defineMoves();

    // Prowler.cpp
    void _setListening(bool listening);
    void _setControlled(bool controlled);
    void _manageActions(const Event& event);
    void _releaseKey(const Event& event);
    void _pressJump();
    void _pressDown();
    void _removeListeners() override;

    // prowler/Movement.cpp
    void _manageMove();
    void _manageSteps();
    void _manageGravity();
    void _manageOnGround();
    void _manageOutOfScreen();
    void _manageImpactX() override;
    void _jump(double strength);
    void _doubleJump(double strength);
    void _startGravity();
    void _land();
    void _stopGravity();
    void _goDown();
    void _slide();
    void _manageSlide();
    void _meetWall();
    void _meetRoof();
    void _awardTimeOnRoof();
    void _backToRun();
    void _backToCheckGround();

    // prowler/Gliding.cpp
    void _manageGlide();
    void _startGlide();
    bool _testStamina();
    void _manageStamina();
    void _hideStaminaBar();
    void _awardGlideTime();
    void _backToGlide();

    // prowler/Traversal.cpp
    void _runWall();
    void _manageRunWall();
    void _stopRunWall();
    void _hang();
    void _manageHang();
    void _stickToRope();
    void _stopHang();
    void _swing();
    void _manageSwing();
    void _jumpBackFlip();
    void _endSwing();
    void _stumble();
    void _manageStumble();
    void _endStumble();
    void _dive();
    void _landInHay();
    void _manageLeaveHay();

    // prowler/Combat.cpp
    void _defineAttacks();
    void _attackBack();
    void _throw();
    void _manageThrow();
    void _getHit();
    void _dodge();
    void _loseArmor();
    void _loseRun();
    void _die() override;
    void _win();
    void _showBonuses();
    void _announce(const std::string& text, double height);

    double _stamina = STAMINA_MAX;
    double _parachuteCost = GLIDE_COST_BASE;

    bool _onGround = false;
    bool _onRope = false;
    bool _onWall = false;
    bool _hasJumped = false;
    bool _hasDoubleJumped = false;
    /// The glide is armed.
    bool _hasPressParachute = false;
    bool _hasBounced = false;
    bool _hasGoneDown = false;
    bool _hasLeftRope = false;
    bool _hasThrowInAir = false;
    bool _hasUsedSprings = false;
    bool _hasWon = false;
    bool _isTired = false;
    bool _locked = false;
    bool _diving = false;
    /// Held keys repeat, and these two act only on a fresh press.
    bool _upHold = false;
    bool _projHold = false;

    std::vector<std::string> _atkMoves;
    std::vector<std::string> _attackPattern;
    std::size_t _attackIndex = 0;

    /// Runs while a jump is still allowed after stepping off a floor.
    Ref<Delay> _jumpDelay;
    Ref<Delay> _delayGlide;
    Ref<Delay> _delayRoof;
    Ref<Clip> _staminaBar;
    Ref<Clip> _magnetEffect;
    Ref<FilterFade> _filterTired;
    Ref<DustGenerator> _dustGenerator;
};

} // namespace thornvale
