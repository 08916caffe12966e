/*
 * Runs the credits as a loop of delayed calls inside a stopped timeline. Frame 210 stops the
 * timeline and starts display(), which shows one slide and schedules itself for the next. Once the
 * frames of `t1` run out, the timeline plays on to its closing cues.
 */
#include "module/screens/CreditSecret.h"

#include "module/screens/Cues.h"
#include "module/system/Sounds.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

constexpr double CENTRE = 400;
constexpr double SLIDE_IN = 100;

// A cue holds a plain function pointer, so an element of an array needs a lambda without captures
// to reach it.
constexpr Cue SOUNDS[] = {
    {126, []() -> SoundMax& { return Sounds::ENEMY_HITS[5]; }, 0.4},
    {126, Sounds::atkDefault, 0.5},
};

} // namespace

void CreditSecret::display(int length)
{
    Clip& picture = child<Clip>("char");
    Clip& name = child<Clip>("t1");
    Clip& remark = child<Clip>("t2");
    if (++index > name.totalFrames()) {
        play();
        return;
    }

    tween(picture, frames(30)).fromTo(Prop::alpha, 0, 1).ease(Ease::quintInOut);
    // The name comes in from the left, 300 to 400, and the remark from the right, 500 to 400.
    for (const auto& [line, startX] : {std::pair{&name, CENTRE - SLIDE_IN}, {&remark, CENTRE + SLIDE_IN}})
        tween(*line, frames(50))
            .fromTo(Prop::x, startX, CENTRE)
            .fromTo(Prop::alpha, 0, 1)
            .ease(Ease::quintOut);
    for (Clip* part : {&picture, &name, &remark}) {
        part->stopAt(index);
        // With 150 frames the fade-out starts at 108 and ends at 148, two before the next slide.
        // Under 92 frames it would overlap the 50-frame entrance.
        tween(*part, frames(40)).to(Prop::alpha, 0).ease(Ease::quintIn).delay(length - 42);
    }
    delayedCall(frames(length), guard([this, length] { display(length); }));
}

void CreditSecret::_cue(int frame)
{
    Cues::chainDrop(118, frame);
    Cues::sounds(SOUNDS, frame);
    switch (frame) {
    case 210:
        stop();
        // display() counts up before it draws, so 0 makes slide 1 the first.
        index = 0;
        display();
        break;
    case 211: Sounds::fadeCreditsMusic(); break;
    case 260:
        Sounds::playTitleMusic();
        remove();
        break;
    }
}

} // namespace thornvale
