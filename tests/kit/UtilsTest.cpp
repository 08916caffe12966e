/*
 * Checks the kit's helpers: delays and tweens that follow the game's pause, number and address
 * functions, and the loading of the portal's client. The timing tests step single frames and
 * compare when callbacks run, so an error of one frame shows. The portal test replaces the
 * provider with a function that keeps the completion callback, which lets it choose the moment at
 * which the client arrives.
 */
#include "kit/KitFixture.h"

#include "kit/utils/Delay.h"
#include "kit/utils/Service.h"
#include "kit/utils/TweenPause.h"
#include "kit/utils/VennickAPI.h"
#include "platform/host/AppSettings.h"
#include "platform/host/Host.h"
#include "platform/net/Portal.h"

namespace thornvale {

namespace {

using KitUtils = KitTest;

TEST_F(KitUtils, aDelayFiresOneFrameAfterItsIntervalAndCarriesTheExcess)
{
    // A period is the interval plus one frame, and the fraction carries over: 2.5 gives a period
    // of 3.5, due at 3.5, 7, 10.5 and 14, which fires in frames 4, 7, 11 and 14. Zero loops means
    // endless.
    const struct {
        double interval;
        int loops;
        std::vector<int> firings;
    } cases[] = {
        {0, 3, {1, 2, 3}},
        {5, 1, {6}},
        {3, 0, {4, 8, 12}},
        {2.5, 0, {4, 7, 11, 14}},
    };
    for (const auto& [interval, loops, firings] : cases) {
        int frame = 0;
        std::vector<int> fired;
        const auto delay = make<Delay>(interval, 1, 0, loops, [&] { fired.push_back(frame); });
        delay->start();
        // The number rises before the step, so a callback sees the frame it runs in, counted from
        // 1.
        while (++frame <= 14)
            step();
        EXPECT_EQ(fired, firings) << interval;
        EXPECT_EQ(delay->enabled(), loops == 0);
        delay->stop();
    }
}

TEST_F(KitUtils, aDelayStandsStillWithTheGameAndGoesOnEvenIfPausedByHand)
{
    const auto delay = make<Delay>(5, 1, 0, 1);
    delay->start();
    step(2);
    delay->pause();
    game->pause();
    step(20);
    game->resume();
    // Of 5 + 1 frames two have passed, so four are left; the game's resume also lifts the pause
    // set by hand.
    EXPECT_EQ(framesUntil([&] { return !delay->enabled(); }), 4);
}

TEST_F(KitUtils, aCallbackMayRestartOrDropItsOwnDelay)
{
    std::vector<int> seen;
    Ref<Delay> delay;
    delay = make<Delay>(0, 1, 0, 2, [&] {
        seen.push_back(delay->loopCnt());
        // The second firing would be the last, but the restart sets the loop count back to 1. The
        // fourth drops the only reference while the callback is still running, and the remaining
        // frames must add nothing.
        if (seen.size() == 2)
            delay->start();
        else if (seen.size() == 4)
            delay.reset();
    });
    delay->start();
    step(10);
    EXPECT_EQ(seen, (std::vector{1, 2, 1, 2}));
}

TEST_F(KitUtils, onlyALimitedDelayOutlivesItsOwner)
{
    step();
    // Taken before the delays exist, so that the last check shows that both have been freed.
    const int objects = Object::liveObjects();
    int limited = 0;
    int endless = 0;
    // Neither delay is kept in a variable, so its owner is gone right after start(). The limited
    // one lives on through its three loops of 3 frames, and with true as the last argument it
    // calls back once instead of at each loop. The endless one must never fire.
    make<Delay>(
        2, 1, 0, 3, [&] { ++limited; }, true)
        ->start();
    make<Delay>(2, 1, 0, 0, [&] { ++endless; })->start();
    step(20);
    EXPECT_EQ(limited, 1);
    EXPECT_EQ(endless, 0);
    EXPECT_EQ(Object::liveObjects(), objects);
}

TEST_F(KitUtils, aTweenPauseHaltsWithTheGameAndDiesWithTheRun)
{
    const auto node = make<Container>();
    bool completed = false;
    make<TweenPause>(
        tween(*node, frames(10)).to(Prop::x, 100).ease(Ease::linear).onComplete([&] { completed = true; }));
    step(2);
    game->pause();
    step(20);
    game->resume();
    step(3);
    game->stop();
    step(20);
    // Only 2 + 3 of the 10 frames count, so the linear tween stands at half of 100 when the run
    // stops.
    EXPECT_DOUBLE_EQ(node->x(), 50);
    EXPECT_FALSE(completed);
}

TEST_F(KitUtils, numbersAnglesAndDomains)
{
    // The step would reach 1.025 and is held at the target.
    EXPECT_EQ(Maths::targetValue(0.95, 1, 0.075), 1);
    EXPECT_EQ(Maths::increase(45, 40, 2.8), 40);
    // The whole comes first: 2 of 3 is 66.7, rounded to 67. A whole of 0 gives 0 instead of a
    // division by zero.
    EXPECT_EQ(Maths::getPercent(3, 2), 67);
    EXPECT_EQ(Maths::getPercent(0, 0), 0);
    EXPECT_DOUBLE_EQ(Maths::angleBetween({0, 0}, {-5, 0}), 180);
    // Angles run from 0 to 360, so straight towards negative y is 270 and not -90.
    EXPECT_DOUBLE_EQ(Maths::angleBetween({0, 0}, {0, -5}), 270);
    // The slope depends on the ratio alone, so two negative sides give 45 and not 225.
    EXPECT_DOUBLE_EQ(Maths::slope(-3, -3), 45);

    EXPECT_EQ(Service::formatUsCurrency(999), "999");
    EXPECT_EQ(Service::formatUsCurrency(100000), "100,000");
    EXPECT_EQ(Service::formatUsCurrency(1000000), "1,000,000");

    // The domain is the last two labels of the host; a file address has no host, and the dot in
    // its path must not count.
    for (const auto& [address, domain] : {std::pair{"https://a.games.example.org/x", "example.org"},
                                          {"http://example.org/x", "example.org"},
                                          {"file:///home/a.b/game", ""}}) {
        Host::setModuleUrl(address);
        EXPECT_EQ(Service::getDomain(), domain);
    }
}

// Keeps the names of the calls in order, so a test can see that connecting comes before any
// statistic.
struct RecordingPortal : Portal {
    void connect() override { calls.emplace_back("connect"); }
    void submit(std::string_view statistic, int /*value*/) override { calls.emplace_back(statistic); }

    std::vector<std::string> calls;
};

TEST_F(KitUtils, thePortalClientLoadsOnlyOnThePortalAndOnlyFromIt)
{
    AppSettings::current().portalDomain = "portal.test";
    AppSettings::current().portalClientUrl = "default";
    std::string asked;
    Portal::Loaded loaded;
    Portal::setProvider([&](const std::string& address, Portal::Loaded done) {
        asked = address;
        // Holding the callback back leaves the client unloaded until the test calls it.
        loaded = std::move(done);
    });

    Host::setModuleUrl("https://elsewhere.test/game");
    VennickAPI::loadAPI();
    EXPECT_EQ(asked, "");

    Host::setModuleUrl("https://games.portal.test/game");
    // A given address is used only with https and a host inside the portal's domain. In the third
    // case the portal's name merely begins the host, so the configured address is used.
    for (const auto& [given, used] : {std::pair{"https://cdn.portal.test/api", "https://cdn.portal.test/api"},
                                      {"http://portal.test/api", "default"},
                                      {"https://portal.test.evil.test/api", "default"},
                                      {"", "default"}}) {
        Host::setPageParameter("api_path", given);
        VennickAPI::loadAPI();
        EXPECT_EQ(asked, used);
    }

    const auto portal = std::make_shared<RecordingPortal>();
    // Submitted before the client has loaded, this statistic is dropped and not sent later.
    VennickAPI::submit("TooEarly", 1);
    loaded(portal);
    VennickAPI::submit("TotalKills", 1);
    EXPECT_EQ(portal->calls, (std::vector<std::string>{"connect", "TotalKills"}));
}

} // namespace

} // namespace thornvale
