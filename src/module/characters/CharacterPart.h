#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

/// A body part with one labelled frame for each skin. The first four letters of its name are its key.
class CharacterPart : public Clip {
public:
    void init();

    std::string toString() const { return className().substr(0, 4); }

private:
    void _update();
};

} // namespace thornvale
