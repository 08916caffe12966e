#pragma once

#include "kit/interfaces/Screen.h"

namespace thornvale {

/// The notice of a newly learned skill, whose demonstration swings in after the heading.
class ScreenNewSkill : public Screen {
protected:
    void _cue(int frame) override;
};

} // namespace thornvale
