#pragma once

#include "kit/effects/Mover.h"

namespace thornvale {

/// One particle of a burst: it flies out, slows down, and shrinks or fades away.
class Particle : public Mover {
public:
    static constexpr double BOUNCE_COEF = 1.4;

    void init(std::string_view graph, double speed, double durationF, bool rotative = false,
              bool byAlpha = false, double gravityStr = 0, double groundLimitY = -1, int directionX = 0,
              int directionY = 0);

    /// The start scale, from which the particle shrinks to nothing over its life.
    void setScale(double scale);

protected:
    void _manage() override;

private:
    void _fall();

    Ref<Clip> _graph;
    int _duration = 1;
    double _speedX = 0;
    double _speedY = 0;
    double _pitchX = 0;
    double _pitchY = 0;
    double _scalePitch = 0;
    double _gravityStr = 0;
    double _groundY = -1;
    bool _rotative = false;
    bool _byAlpha = false;
};

} // namespace thornvale
