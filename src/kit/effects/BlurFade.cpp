#include "kit/effects/BlurFade.h"

#include "kit/utils/Delay.h"
#include "platform/tween/Tween.h"

namespace thornvale {

void BlurFade::init(Node& target, double fromX, double fromY, double toX, double toY, int durationF,
                    int delayF)
{
    const Ref<BlurFade> self = ref(this);
    _blur = {.blurX = fromX, .blurY = fromY, .quality = 2};
    tween(*this, frames(durationF))
        .value(fromX, toX, [self](double blur) { self->_blur.blurX = blur; })
        .value(fromY, toY, [self](double blur) { self->_blur.blurY = blur; })
        .delay(delayF);

    // A node keeps a copy of its filters, so the blur is handed over again and again.
    const Callback apply = target.guard([self, &target] { target.setFilters({self->_blur}); });
    delayedCall(frames(delayF), [apply, durationF] { make<Delay>(1, 1, 0, durationF, apply)->start(); });
}

} // namespace thornvale
