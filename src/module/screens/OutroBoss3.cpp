/*
 * Stages six small explosions and a final blast, with sounds, shakes and particles, then fades the
 * forest at the hush. The small ones make their own sounds in explode(), while those of the blast
 * come from the table. Both end by releasing their particles.
 */
#include "module/screens/OutroBoss3.h"

#include "kit/effects/Effects.h"
#include "kit/effects/Particle.h"
#include "kit/utils/Maths.h"
#include "module/screens/Cues.h"
#include "module/system/Sounds.h"

#include <algorithm>

namespace thornvale {

namespace {

constexpr int EXPLOSIONS[] = {242, 261, 273, 289, 307, 321};
// Used by the table and by _cue(), so that the sounds and the picture of the blast stay on one
// frame.
constexpr int BLAST = 355;
constexpr int HUSH = 451;

constexpr Cue SOUNDS[] = {
    {105, Sounds::loadMagic, 0.2}, {172, Sounds::takePearl, 0.7}, {178, Sounds::takePearl, 0.3},
    {BLAST, Sounds::bombHit, 0.7}, {BLAST, Sounds::atkMagic2},    {BLAST, Sounds::swordEchoe, 0.5},
    {HUSH, Sounds::tink, 1.4},
};

} // namespace

void OutroBoss3::explode()
{
    Sounds::bombHit().read(1 + Maths::rand(1.0 / 3));
    Sounds::miniExplo().read(0.42 + Maths::rand(1.0 / 3));

    // Random signs send the shake along a different diagonal from one explosion to the next.
    const int sideX = Maths::giveSign();
    const int sideY = Maths::giveSign();
    Effects::shake(*this, 20, 0, 0, 10 * sideX, 10 * sideY);

    const double x = 530 + Maths::rand(40);
    const double y = 250 + Maths::rand(40);
    Effects::particle("ShineParticle", 14, *this, x, y, 7.5, 45, 1, false, false, 0.25, -1, 0, -1);
    // Has to come after the particles are added, since it only reaches those that are already
    // children.
    _releaseParticles();
}

void OutroBoss3::_cue(int frame)
{
    Cues::sounds(SOUNDS, frame);
    if (std::ranges::find(EXPLOSIONS, frame) != std::end(EXPLOSIONS))
        explode();
    else if (frame == BLAST)
        _blast();
    else if (frame == HUSH)
        Sounds::ambianceForest().fade(2, -1, 0, true);
}

void OutroBoss3::_blast()
{
    Effects::shake(*this, 40, 0, 0, 0, 25);
    Effects::particle("ShineParticle", 40, *this, 550, 240, 8, 40, 2, false, false, 0.05);
    Effects::particle("ShineParticle", 40, *this, 550, 270, 8, 80, 2, false, false, 0.05);
    _releaseParticles();
}

// The run is paused under the cutscene, so new particles would hang where they were born.
void OutroBoss3::_releaseParticles()
{
    // Goes through all children, so a particle still present from an earlier explosion is released
    // again. The cast passes over the other nodes.
    for (const Ref<Node>& child : children())
        if (auto* particle = dynamic_cast<Particle*>(child.get()))
            particle->release();
}

} // namespace thornvale
