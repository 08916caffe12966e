#pragma once

#include "kit/Classes.h"
#include "kit/system/GameCore.h"
#include "kit/system/GameHooks.h"
#include "kit/system/Global.h"
#include "platform/host/Input.h"
#include "platform/host/Runtime.h"
#include "platform/store/Store.h"
#include "support/EventCounter.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace thornvale {

/// The kit on a bare stage, with a run going.
class KitTest : public testing::Test {
protected:
    KitTest()
    {
        defineKitClasses();
        hooks.gamePaused = [this] { return game->gamePaused(); };
        stage.addChild(Global::main());
        game->start();
    }

    static void step(int frames = 1) { Runtime::step(frames); }

    /// Gives the number of frames until `done` holds, or 1000.
    template <class Condition>
    static int framesUntil(Condition done)
    {
        int frames = 0;
        for (; frames < 1000 && !done(); ++frames)
            step();
        return frames;
    }

    static void click(const Node& node)
    {
        Input::mouseMove(node.stageMatrix().apply(Point{}));
        Input::mouseDown();
        Input::mouseUp();
    }

    static void press(int code)
    {
        Input::keyDown(code);
        Input::keyUp(code);
    }

    /// What a new start of the program would read.
    static void reloadStores() { Store::setFolder(Store::folder()); }

    Stage& stage = Global::stage();
    GameHooks& hooks = GameHooks::current();
    Ref<GameCore> game = make<GameCore>();
};

} // namespace thornvale
