#pragma once

#include "kit/animations/Freezable.h"
#include "platform/library/Parameters.h"

namespace thornvale {

class Prowler;

/// An unseen rectangle around its origin that the hero lands on, runs into or bumps his head against.
/// It is the class of the symbol `BlockBox`.
class Block : public Freezable {
public:
    void init();
    static void describe(Parameters<Block>& parameters);

    void setProperties(bool isFloor, bool isWall, bool isRoof, bool isSolidFloor);

    /// The block that the hero last landed or bounced on.
    static Block* lastFloor();
    static void setLastFloor(Block* block);

    // Read on the block's first frame.
    bool floor = true;
    bool wall = false;
    bool roof = false;
    /// The hero cannot drop through it.
    bool solidFloor = false;
    /// It throws the hero back up, and shakes the prop that it lies in.
    bool boucing = false;

private:
    Rect _area() const;
    Prowler* _heroInside() const;
    void _firstFrame();
    void _removeListeners();
    void _testFloor();
    void _testWall();
    void _testRoof();
    void _bounce(Prowler& hero);

    std::weak_ptr<Prowler> _hero;
};

} // namespace thornvale
