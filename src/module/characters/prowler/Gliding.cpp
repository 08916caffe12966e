/*
 * Runs the parachute glide and the stamina it costs. _manageGlide opens or closes it from the up
 * key, the stamina and the state of the fall, while _manageGravity slows the descent and takes the
 * stamina for as long as gliding() holds. Landing refills the stamina and clears the tiredness.
 */
#include "module/characters/Prowler.h"

#include "kit/effects/FilterFade.h"
#include "kit/sounds/SoundMax.h"
#include "kit/utils/Delay.h"
#include "kit/utils/Maths.h"
#include "module/events/AwardEvent.h"
#include "module/system/Keys.h"
#include "module/system/Missions.h"
#include "module/system/Physics.h"
#include "module/system/Sounds.h"

namespace thornvale {

bool Prowler::gliding() const
{
    return moveTypeIs("startGlide") || moveTypeIs("glide");
}

// Negative values push upwards, and the rise stops at 12: a speed of 5 with a push of -20 gives
// -12, not -15.
void Prowler::propulse(double value)
{
    _speedY = Maths::limit(_speedY + value, -12, Physics::Y_SPEED_MAX);
}

void Prowler::_manageGlide()
{
    // After a double jump the parachute is armed without a new key press, but not during the first
    // 14 frames of the somersault.
    const bool somersaulting = moveIs("doubleJump") && currentMove().currentFrame() <= 14;
    if (_hasDoubleJumped && !somersaulting && !_isTired && _stamina >= 4 * _parachuteCost && _knows(GLIDE))
        _hasPressParachute = true;

    const bool falling = !_onGround && !_onRope && !_jumpDelay->enabled();
    // _testStamina stays last because failing it marks him tired and plays effects, which must
    // happen only when he would otherwise glide.
    if (Keys::upHold() && falling && _hasPressParachute && _testStamina()) {
        _startGlide();
    } else if (moveTypeIs("glide")) {
        _hasPressParachute = false;
        _play("stopGlide" + addJet(), true, callback(&Prowler::_backToCheckGround));
    }

    if (gliding()) {
        _staminaBar->child("bar").setScaleY(_stamina / STAMINA_MAX);
    } else if (_delayGlide->running()) {
        // Paused rather than stopped, so _startGlide can resume it and the award time adds up over
        // several glides.
        _delayGlide->pause();
        _hideStaminaBar();
    }
}

void Prowler::_startGlide()
{
    if (!_play("startGlide" + addJet(), true, callback(&Prowler::_backToGlide)))
        return;
    if (_delayGlide->enabled())
        _delayGlide->resume();
    else
        _delayGlide->start();
    _speedY = 0;
    Sounds::paraStart().read(0.55);
    if (!Sounds::paraLoop().isPlaying())
        Sounds::paraLoop().read(1, 0, SoundMax::FOREVER);
    addChild(_staminaBar);
}

void Prowler::_backToGlide()
{
    _play("glide" + addJet());
}

bool Prowler::_testStamina()
{
    if (_stamina >= _parachuteCost)
        return true;
    _isTired = true;
    if (!_filterTired || !_filterTired->running()) {
        _filterTired = make<FilterFade>(*this, 0.25, 0.05);
        Sounds::getTired().read(0.3);
    }
    return false;
}

void Prowler::_manageStamina()
{
    _stamina = Maths::increase(_stamina, STAMINA_MAX, STAMINA_REGEN);
}

void Prowler::_hideStaminaBar()
{
    _staminaBar->remove();
    Sounds::paraStart().stop();
    Sounds::paraLoop().stop();
}

void Prowler::_awardGlideTime()
{
    Missions::dispatch(AwardEvent::PARACHUTE_TIME_ + std::to_string(_delayGlide->loopCnt()));
}

} // namespace thornvale
