#pragma once

#include "kit/interfaces/Screen.h"

namespace thornvale {

/// A result screen, whose panel rattles down on chains and stops with a clang.
class ScreenResult : public Screen {
protected:
    explicit ScreenResult(int chainsFrame) : _chainsFrame(chainsFrame) {}

    void _cue(int frame) override;

private:
    int _chainsFrame;
};

class ScreenGameResult : public ScreenResult {
public:
    ScreenGameResult() : ScreenResult(38) {}
};

class ScreenChallengeResult : public ScreenResult {
public:
    ScreenChallengeResult() : ScreenResult(22) {}
};

class ScreenSurvivalResult : public ScreenResult {
public:
    ScreenSurvivalResult() : ScreenResult(38) {}
};

} // namespace thornvale
