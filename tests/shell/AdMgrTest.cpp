#include "shell/Trannel/AdMgr.h"

#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/phone/StandInAdNetwork.h"
#include "platform/phone/StandInAnalytics.h"
#include "platform/phone/StandInVideoNetwork.h"
#include "platform/phone/SystemOverlay.h"
#include "platform/store/Store.h"
#include "shell/ShellFixture.h"

namespace thornvale {
namespace {

using enum Host::Kind;

class Advertisements : public ShellFixture {
protected:
    /// Starts a phone whose configuration shows banners and interstitials, with `changes` laid over it.
    void launchWith(Host::Kind kind, Value::Map changes = {})
    {
        // insert() leaves keys that are present alone, so a value in `changes` wins: with
        // unityAdsID given as 1234, the empty default is dropped.
        changes.insert(
            {{"isShow", "true"}, {"bannerID", "b"}, {"interID", "i"}, {"unityAdsID", ""}, {"timeWait", 60}});
        launch(kind, Value(Value::Map{{"iconConfig", Value::Map{}}, {"ads", changes}}).toJson());
    }

    void closeCard() const
    {
        // The card is taken to be the last child of the overlay, so this may be called only while
        // one is on show.
        const Container& overlay = SystemOverlay::layer();
        click(centreOf(overlay.childAt<Container>(overlay.numChildren() - 1).child("closeAd")));
        Runtime::step(2);
    }

    /// Asks for a full-screen advertisement as the game does, and tells whether one came.
    bool ask() const
    {
        // The request is answered within the next frame, hence the step before looking. A card
        // that is still open also makes the answer true.
        stage.send("Show_Inter");
        Runtime::step();
        return ads.showsInterstitial() || videos.showsVideo();
    }

    StandInAdNetwork& ads = StandInAdNetwork::instance();
    StandInVideoNetwork& videos = StandInVideoNetwork::instance();
    Store& store = Store::open("gameProject");
};

TEST_F(Advertisements, WithoutAConfigurationAnInterstitialIsLoadedButNothingShows)
{
    launch(android);
    stage.send("Show_Control");

    EXPECT_TRUE(StandInAnalytics::instance().running());
    EXPECT_EQ(ads.interstitial().id, AppSettings::current().interstitialUnit);
    EXPECT_TRUE(ads.interstitialLoaded());
    EXPECT_TRUE(videos.ready());
    // The interstitial and the video are both ready at this point, so it is the absent
    // configuration that holds them back.
    EXPECT_FALSE(ask());
    EXPECT_EQ(ads.banner().requests, 0);
}

TEST_F(Advertisements, TheBannerIsCentredOnAnAndroidScreenAndOutlastsTheGamesCleanUp)
{
    Host::setScreenWidth(1000);
    launchWith(android, {{"isTest", "true"}});
    EXPECT_EQ(ads.banner().id, AppSettings::current().testBannerUnitAndroid);
    // 340 on either side of a screen 1000 wide leaves 320 for the banner.
    EXPECT_EQ(ads.bannerBounds().x, 340);

    stage.send("Hide_Banner");
    EXPECT_FALSE(ads.showsBanner());
    stage.send("Hide_Control");
    // After the layer is taken off the stage, one frame must bring it back as the last child,
    // which is drawn above the others, with the banner showing.
    SystemOverlay::layer().remove();
    Runtime::step();
    EXPECT_TRUE(ads.showsBanner());
    EXPECT_EQ(stage.children().back().get(), &SystemOverlay::layer());
}

TEST_F(Advertisements, TheGateOpensOnlyAfterMoreWholeSecondsThanTheWait)
{
    launchWith(android);
    ASSERT_TRUE(ask());
    // On Android the app keeps its frame rate under an interstitial, unlike on iOS below.
    EXPECT_EQ(stage.frameRate, 30);
    closeCard();
    Store::setFolder(Store::folder());
    EXPECT_FALSE(ask());

    // The wait is 60 and fractions are dropped: 60.9 counts as 60, which is not more than 60,
    // while 61.1 counts as 61. A time in the future keeps the gate shut. Ninety days are
    // 7,776,000,000 milliseconds, more than 32 bits hold.
    const std::pair<double, bool> cases[] = {
        {60.9, false}, {61.1, true}, {-100, false}, {90 * 86400.0, true}};
    for (const auto& [secondsAgo, shows] : cases) {
        store.set("timeShow", Clock::date() - 1000 * secondsAgo);
        ASSERT_EQ(ask(), shows) << secondsAgo;
        // A card left open would make the next ask() true whatever the gate says.
        if (shows)
            closeCard();
    }
}

TEST_F(Advertisements, FailedLoadsAreRepeatedAndOnlyTheFirstEmptyRequestStartsTheWait)
{
    ads.failing = true;
    launchWith(android);
    EXPECT_FALSE(ask());
    EXPECT_TRUE(store.has("timeShow"));

    // Zero opens the gate. The second empty request must leave that value alone, or the last ask()
    // would still be inside the wait.
    store.set("timeShow", 0);
    EXPECT_FALSE(ask());
    ads.failing = false;
    // One frame is enough for the failed loads to be tried again and to succeed.
    Runtime::step();
    EXPECT_TRUE(ads.showsBanner());
    EXPECT_TRUE(ask());
}

TEST_F(Advertisements, OnIosAnInterstitialHaltsTheAppAndHidesTheBannerUntilItIsClosed)
{
    launchWith(ios);
    Audio::setVolume(1.5);
    EXPECT_THAT(server.requests(), testing::ElementsAre("/ios.json"));

    ASSERT_TRUE(ask());
    // A halt is a frame rate of 0 with the volume at 0; closing must restore the volume set above,
    // not a default.
    EXPECT_EQ(std::tuple(stage.frameRate, Audio::volume(), ads.showsBanner()), std::tuple(0, 0.0, false));
    closeCard();
    EXPECT_EQ(std::tuple(stage.frameRate, Audio::volume(), ads.showsBanner()), std::tuple(30, 1.5, true));
    EXPECT_TRUE(ads.interstitialLoaded());
}

TEST_F(Advertisements, AVideoComesFirstAndEveryEndOfItResumesTheApp)
{
    launchWith(ios, {{"unityAdsID", 1234}});
    // The two ends are running out, given 180 frames, and the close button.
    const std::function<void()> ends[] = {[] { Runtime::step(6 * 30); }, [this] { closeCard(); }};
    for (const auto& end : ends) {
        store.set("timeShow", 0);
        // The answer is ignored because an interstitial would also make it true, and here it has
        // to be the video.
        ask();
        ASSERT_TRUE(videos.showsVideo());
        EXPECT_EQ(stage.frameRate, 0);
        end();
        EXPECT_EQ(stage.frameRate, 30);
    }

    videos.failing = true;
    store.set("timeShow", 0);
    // Sent directly instead of through ask(), which would step a frame and miss the halt between
    // the request and its failure.
    stage.send("Show_Inter");
    EXPECT_EQ(stage.frameRate, 0);
    Runtime::step();
    EXPECT_EQ(stage.frameRate, 30);
    EXPECT_TRUE(ads.showsBanner());
}

} // namespace
} // namespace thornvale
