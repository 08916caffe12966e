/*
 * Creates the shared stage on first use, marks it on stage and never destroys it.
 */
#include "platform/display/Stage.h"

namespace thornvale {

Stage& Stage::instance()
{
    static const Ref<Stage>& stage = *[] {
        auto* created = new Ref<Stage>(std::make_shared<Stage>());
        (*created)->_setOnStage(true);
        return created;
    }();
    return *stage;
}

} // namespace thornvale
