/*
 * Queues tasks for `update`, which also keeps the shared layer topmost.
 */
#include "platform/phone/SystemOverlay.h"

#include "platform/display/Stage.h"

#include <utility>

namespace thornvale {
namespace {

struct State {
    Ref<Container> layer;
    std::vector<Callback> tasks;
};

State& state()
{
    static State& instance = *new State;
    return instance;
}

} // namespace

Container& SystemOverlay::layer()
{
    if (!state().layer)
        state().layer = make<Container>();
    return *state().layer;
}

void SystemOverlay::post(Callback task)
{
    state().tasks.push_back(std::move(task));
}

void SystemOverlay::update()
{
    // The list is emptied before it is walked: a task that posts another fills the new list, which
    // waits for the next update, and cannot disturb this loop.
    for (const Callback& task : std::exchange(state().tasks, {}))
        task();

    Stage& stage = Stage::instance();
    const Ref<Container>& layer = state().layer;
    if (layer && (!layer->onStage() || stage.children().back() != layer))
        stage.addChild(layer);
}

} // namespace thornvale
