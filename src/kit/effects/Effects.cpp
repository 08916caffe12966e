/*
 * Builds effects from parts that then run by themselves: particles and motes are made and handed
 * to a container, and a shake is left to tweens. No state is kept here and nothing is returned, so
 * a caller cannot stop an effect through this class.
 */
#include "kit/effects/Effects.h"

#include "kit/effects/LightParticle.h"
#include "kit/effects/Particle.h"
#include "platform/tween/Tween.h"

namespace thornvale {

void Effects::particle(std::string_view graph, int nb, Container& container, double x, double y, double speed,
                       double durationF, double scale, bool rotative, bool byAlpha, double gravityStr,
                       double groundLimit, int directionX, int directionY)
{
    for (int i = 0; i < nb; ++i) {
        const auto particle = make<Particle>(graph, speed, durationF, rotative, byAlpha, gravityStr,
                                             groundLimit, directionX, directionY);
        particle->setPosition(x, y);
        particle->setScale(scale);
        container.addChild(particle);
    }
}

void Effects::shake(Node& target, double durationF, double x, double y, double powerX, double powerY)
{
    // The target is put at its resting place first, so an axis whose power is 0 stands still there
    // while the other springs.
    target.setPosition(x, y);
    // The power is a coordinate to start from, not an offset: with x at 100 and powerX at 110, the
    // target starts 10 to the right of its place and springs back to 100.
    if (powerX != 0)
        tween(target, frames(durationF)).fromTo(Prop::x, powerX, x).ease(Ease::elasticOut);
    if (powerY != 0)
        tween(target, frames(durationF)).fromTo(Prop::y, powerY, y).ease(Ease::elasticOut);
}

void Effects::particleLight(std::string_view graph, int nb, Container& container, double speedBase,
                            double speedRand, double intensity, int xMin, int xMax, int yMin, int yMax)
{
    // The motes get a container of their own, so that the mouse can be shut out for all of them
    // without touching the caller's container.
    Container& field = container.addChild(make<Container>());
    field.mouseEnabled = false;
    field.mouseChildren = false;
    for (int i = 0; i < nb; ++i)
        field.addChild(make<LightParticle>(graph, speedBase, speedRand, intensity, xMin, xMax, yMin, yMax));
}

} // namespace thornvale
