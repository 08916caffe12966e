#pragma once

#include "kit/animations/PauseObject.h"

namespace thornvale {

class Delay;

/// A mote that wanders within an area for as long as it is on the display.
class LightParticle : public PauseObject {
public:
    void init(std::string_view graph, double speedBase, double speedRand, double intensity, int xMin,
              int xMax, int yMin, int yMax);

private:
    void _enterDisplay();
    void _leaveDisplay();
    void _manage();
    void _drawSpeed();
    void _drawAngle();

    Ref<Delay> _delaySpeed;
    Ref<Delay> _delayAngle;
    int _xMin = 0;
    int _xMax = 0;
    int _yMin = 0;
    int _yMax = 0;
    double _speed = 0;
    double _nextSpeed = 0;
    double _nextAngle = 0;
    double _speedBase = 0;
    double _speedRand = 0;
};

} // namespace thornvale
