/*
 * Fills the two tables that playing a move relies on: MOVES gives the clip class for each label,
 * and FORBID lists the running moves that a requested one may not interrupt. The other methods ask
 * for moves by label and count on these refusals, so a new label needs a clip and, where it
 * matters, a rule.
 */
#include "module/characters/Prowler.h"

namespace thornvale {

void Prowler::_defineMoves()
{
    MOVES = {
        {"aBack", "ProwlerAttackBack"},
        {"die", "ProwlerDie"},
        {"dive", "ProwlerDive"},
        {"dive2", "ProwlerDive2"},
        {"dive3", "ProwlerDive3"},
        {"dodge", "ProwlerDodge"},
        {"doubleJump", "ProwlerDoubleJump"},
        {"fall", "ProwlerJump"},
        {"jump", "ProwlerJump"},
        {"glide", "ProwlerGlide"},
        {"glideJet", "ProwlerGlideJet"},
        {"startGlide", "ProwlerStartGlide"},
        {"startGlideJet", "ProwlerStartGlideJet"},
        {"stopGlide", "ProwlerStopGlide"},
        {"stopGlideJet", "ProwlerStopGlideJet"},
        {"hang", "ProwlerHang"},
        {"hit", "ProwlerHit"},
        {"jumpBackFlip", "ProwlerBackFlip"},
        {"killBoss", "ProwlerKillBoss"},
        {"leaveHay", "ProwlerLeaveHay"},
        {"runFast", "ProwlerRunFast"},
        {"runSlow", "ProwlerRunSlow"},
        {"runWall", "ProwlerRunWall"},
        {"slide", "ProwlerSlide"},
        {"step", "ProwlerStep"},
        {"stomp", "ProwlerStomp"},
        {"stop", "ProwlerStop"},
        {"stumble", "ProwlerStumble"},
        {"swing", "ProwlerSwing"},
        {"throw", "ProwlerThrow"},
        {"throwBow", "ProwlerThrowBow"},
        {"throwJavelin", "ProwlerThrowJavelin"},
        {"wait", "ProwlerWait"},
        {"walk", "ProwlerWalk"},
        {"win", "ProwlerWin"},
    };

    using Labels = std::vector<std::string>;
    // Attacks are gathered in one list so that the rules below cover them together; the numbered
    // ones get a clip whether or not they have been bought.
    Labels attacks{"aBack"};
    for (int number = 1; number <= 9; ++number) {
        attacks.push_back("a" + std::to_string(number));
        MOVES[attacks.back()] = "ProwlerAttack" + std::to_string(number);
    }
    const Labels throws{"throw", "throwBow", "throwJavelin"};

    // The moves on the left may not cut short those on the right, nor his death.
    const auto forbid = [this](const Labels& requests, std::initializer_list<Labels> running) {
        Labels entry{"die"};
        for (const Labels& labels : running)
            entry.insert(entry.end(), labels.begin(), labels.end());
        // This assigns rather than adds, so a label given to two calls would keep only the second
        // rule.
        for (const std::string& request : requests)
            FORBID[request] = entry;
    };
    forbid({"slide"}, {Labels{"jump"}});
    // _startGlide is asked for again while the key is held; refusing it during a glide keeps the
    // glide from reopening.
    forbid({"startGlide", "startGlideJet"}, {throws, {"glide", "stopGlide", "glideJet", "stopGlideJet"}});
    forbid({"hit"}, {{"hang", "swing", "slide", "glide", "startGlide", "glideJet", "stopGlideJet"}});
    forbid({"doubleJump"}, {throws, {"hit"}});
    forbid({"jump"}, {attacks, throws, {"hit", "swing", "jumpBackFlip"}});
    forbid({"fall", "stop"}, {attacks, throws, Labels({"hit", "slide"})});
    // Landing asks for a step, which would otherwise cut an attack, a slide or the leap out of the
    // hay that _landInHay has just started.
    forbid({"step"}, {attacks, throws, {"hit", "slide", "leaveHay"}});
    forbid(attacks, {{"slide", "swing", "doubleJump", "jumpBackFlip", "hang", "startGlide", "glide",
                      "glideJet", "stopGlideJet", "hit", "stomp"}});
    forbid(throws, {{"hang", "swing", "jumpBackFlip", "startGlide", "startGlideJet", "runWall"}});
}

} // namespace thornvale
