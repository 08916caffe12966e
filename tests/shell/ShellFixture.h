/*
 * Gives the shell's tests a running shell, a local server for its configuration and helpers to
 * click on the stage. The launch() that takes a configuration serves it, points the settings at it
 * and then calls the plain launch(), which waits for the loads. The game's path leads nowhere, so
 * the shell runs alone.
 */
#pragma once

#include "platform/display/Stage.h"
#include "platform/host/AppSettings.h"
#include "platform/host/Host.h"
#include "platform/host/Input.h"
#include "platform/host/Runtime.h"
#include "platform/net/Net.h"
#include "shell/TrannelMain.h"
#include "support/LoopbackServer.h"
#include "support/WarningLog.h"

#include <gmock/gmock.h>

namespace thornvale {

/// The shell with no game to load, and a server for its remote configuration.
class ShellFixture : public testing::Test {
protected:
    /// Starts the shell and runs it until its loads have ended.
    void launch(Host::Kind kind = Host::Kind::desktop)
    {
        Host::identifyAs(kind);
        shell = &TrannelMain::launch("Assets/absent");
        // Bounded, so a load that never ends fails the assertion below instead of hanging. The
        // sleep gives the server's answer time to arrive between frames.
        for (int i = 0; i < 10'000 && Net::pending() > 0; ++i) {
            Runtime::step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(Net::pending(), 0U);
        // One more frame for what follows from the last load.
        Runtime::step();
    }

    void launch(Host::Kind kind, const std::string& configuration)
    {
        // Both addresses get the same text under different paths, so the server's requests tell
        // which one the shell chose.
        AppSettings::current().configUrl = server.serve("/other.json", configuration);
        AppSettings::current().configUrlIos = server.serve("/ios.json", configuration);
        launch(kind);
    }

    static Point centreOf(const Node& node)
    {
        const Rect bounds = node.stageBounds();
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }

    static void click(Point position)
    {
        Input::mouseMove(position);
        Input::mouseDown();
        Input::mouseUp();
    }

    Stage& stage = Stage::instance();
    TrannelMain* shell = nullptr;
    LoopbackServer server;
    WarningLog warnings;
};

} // namespace thornvale
