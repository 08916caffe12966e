/*
 * Checks how the shell reads its remote configuration and turns it into icons that lead to other
 * games. Most tests serve a file from the loopback server, launch the shell and then look at the
 * children named "0", "1" and so on, and at whether an advertisement manager was made. The
 * conversions in Config are tested by themselves. Faulty, mutated and endless files show that a
 * bad answer may cost icons or advertisements but must not stop the shell.
 */
#include "shell/Trannel/MoreGame.h"

#include "platform/display/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"
#include "shell/ShellFixture.h"
#include "shell/Trannel/Config.h"
#include "support/Mutator.h"
#include "support/PictureFiles.h"

#include <climits>

namespace thornvale {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Config, ReadsIntegersFromAnythingAndSwitchesFromOneText)
{
    // Fractions are cut towards zero and text after the digits is ignored. A leading zero does not
    // mean octal, so " +010" is 10, while 0x does mean hexadecimal, so "-0x1F" is -31. Values out
    // of range stop at the int limits, and what cannot be read gives 0.
    const std::pair<Value, int> integers[] = {
        {40, 40},      {"40px", 40},   {12.9, 12},       {"-12.9", -12},
        {" +010", 10}, {"-0x1F", -31}, {"px", 0},        {"--4", 0},
        {true, 0},     {nullptr, 0},   {1e300, INT_MAX}, {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& [value, integer] : integers)
        EXPECT_EQ(Config::toInteger(value), integer) << value.toJson();

    EXPECT_TRUE(Config::toSwitch("true"));
    // The switch compares text exactly: neither a JSON true nor a capital letter turns it on.
    EXPECT_FALSE(Config::toSwitch(true) || Config::toSwitch("True"));
}

using MoreGames = ShellFixture;

TEST_F(MoreGames, IconsShowTheirPicturesAndOpenTheirProductPages)
{
    std::vector<std::string> opened;
    // Clicks add to this list instead of opening a browser. It is captured by reference, so it has
    // to be alive whenever an icon is clicked.
    Net::setOpener([&](const std::string& url) { opened.push_back(url); });
    const std::string picture = server.serve("/icon.png", pictureFile(10, 20, 0xFFFF0000));
    launch(Host::Kind::desktop, R"({
        "iconConfig": {"iconCount": "3", "iconWidth": 50, "iconOffesetX": -130, "iconOffesetY": 10,
                       "startX": 600, "startY": 100},
        "featured": {"icon": ")" + picture +
                                    R"(", "name": "Moth Rally", "bundleID": "moth&rally=1"},
        "moreGames": [{"icon": "file:///etc/passwd", "name": 1066, "bundleID": "org.example.siege"}],
        "ads": {}})");

    const Rect image = shell->child<Clip>("0").child<Container>("image").childAt<Picture>(0).stageBounds();
    // The 10 by 20 picture is stretched to iconWidth in both directions.
    EXPECT_EQ(std::tuple(image.x, image.y, image.width, image.height), std::tuple(600, 100, 50, 50));
    const TextField& caption = shell->child<Clip>("2").child<TextField>("caption");
    EXPECT_EQ(caption.text(), "1066");
    // Icon 2 lies two offsets from the start, at 600 - 260 = 340 and 100 + 20 = 120. Its caption
    // begins 35 to the left and 55 below, and its centre is the (365, 145) clicked next. The
    // single entry of moreGames fills this icon too.
    EXPECT_EQ(std::pair(caption.stageBounds().x, caption.stageBounds().y), std::pair(305.0, 175.0));

    click({625, 125});
    click({365, 145});
    const std::string page = AppSettings::current().productPageUrl;
    // The id is percent-encoded, so the & and = in it cannot be taken for another parameter of the
    // page.
    EXPECT_THAT(opened, ElementsAre(page + "?id=moth%26rally%3D1", page + "?id=org.example.siege"));
    EXPECT_THAT(server.requests(), ElementsAre("/other.json", "/icon.png"));
    // An empty "ads" group makes no manager on a desktop, though it does on Android in the next
    // test.
    EXPECT_EQ(shell->adMgr(), nullptr);
}

TEST_F(MoreGames, TheFirstFaultInTheFileStopsEverythingAfterIt)
{
    struct Case {
        std::string file;
        int icons;
        bool adManager;
    };
    const std::string entry = R"({"icon": "", "name": "a"})";
    const auto file = [](int count, const std::string& groups) {
        return R"({"ads": {}, "iconConfig": {"iconCount": )" + std::to_string(count) + "}" + groups + "}";
    };
    // Icons made before the fault remain, but the manager comes last and is not made. With a count
    // of 3 and no "featured", icon 0 exists when the fault is met; with an empty "moreGames", icon
    // 1 does as well. A count of -1 is no fault and simply gives no icons, and a huge one stops at
    // MAX_ICONS.
    const Case cases[] = {
        {"{\"ads\": {", 0, false},
        {R"({"ads": {}, "iconConfig": [3]})", 0, false},
        {R"({"ads": "none", "iconConfig": {}})", 0, false},
        {file(-1, ""), 0, true},
        {file(3, ""), 1, false},
        {file(1, R"(, "featured": {"icon": "", "name": []})"), 1, false},
        {file(1, ", \"featured\": " + entry), 1, true},
        {file(3, ", \"featured\": " + entry + ", \"moreGames\": []"), 2, false},
        {file(INT_MAX, ", \"featured\": " + entry + ", \"moreGames\": [" + entry + "]"), MoreGame::MAX_ICONS,
         true},
    };
    for (const Case& expected : cases) {
        launch(Host::Kind::android, expected.file);
        int icons = 0;
        // Counts up to the first name that is absent, so a gap in the numbering would show as too
        // few icons.
        while (shell->find(std::to_string(icons)))
            ++icons;

        EXPECT_EQ(icons, expected.icons) << expected.file;
        EXPECT_EQ(shell->adMgr() != nullptr, expected.adManager) << expected.file;
        shell->remove();
    }
}

TEST_F(MoreGames, WhateverIsDoneToTheFileTheShellDrawsAndAnswers)
{
    Net::setOpener([](const std::string&) {});
    const Value entry = Value::Map{{"icon", server.serve("/icon.png", pictureFile(8, 8, 0xFFFF0000))},
                                   {"name", "Moth Rally"},
                                   {"bundleID", "moth"}};
    const std::string good = R"({
        "ads": {"unityAdsID": "v", "appID": "a", "isTest": "false", "bannerID": "b", "interID": "i",
                "timeWait": -1, "isShow": "true"},
        "iconConfig": {"iconCount": 3, "iconWidth": 50, "iconOffesetX": 60, "iconOffesetY": 0,
                       "startX": 100, "startY": 100},
        "featured": )" + entry.toJson() +
                             R"(, "moreGames": [)" + entry.toJson() + "]}";

    Renderer renderer(1);
    int working = 0;
    for (unsigned seed = 0; seed < 100; ++seed) {
        // The seed is the loop's own number, so a failing file can be made again; the trace also
        // prints it.
        const std::string file = Mutator(seed).mutate(good);
        SCOPED_TRACE(file);
        launch(Host::Kind::android, file);
        for (const char* event : {"Show_Control", "Show_Inter", "Hide_Control"}) {
            stage.send(event);
            Runtime::step();
        }
        // The picture itself is not looked at. Drawing it shows that odd sizes and positions from
        // the file do no harm.
        renderer.picture();
        // The click is sent to the icon itself, since a changed file may have put it off the stage
        // or under another one.
        for (int position = 0; Node* icon = shell->find(std::to_string(position)); ++position)
            icon->send(Event::CLICK);
        working += shell->adMgr() != nullptr;
        shell->remove();
    }
    // Guards the test's worth: if nearly all files failed at the first fault, the icons and
    // advertisements would hardly have been exercised.
    EXPECT_GT(working, 20) << "too few files got past the first checks to prove anything";
}

TEST_F(MoreGames, AnAnswerThatNeverEndsHoldsUpNeitherTheFramesNorTheButtons)
{
    // Sends a complete head and the first character of the body, then keeps the connection open
    // without ending it.
    AppSettings::current().configUrl =
        server.serveRaw("/slow", "HTTP/1.1 200 OK\r\n\r\n{", LoopbackServer::Then::hang);
    Host::identifyAs(Host::Kind::android);
    // Launches by hand because the fixture's launch() waits until no load is pending, which would
    // never come about here.
    shell = &TrannelMain::launch("Assets/absent");
    // Makes sure that the request has reached the server before the frames are timed.
    while (server.requests().empty())
        Runtime::step();

    const auto start = std::chrono::steady_clock::now();
    Runtime::step(1000);
    // The load is still open during these 1000 frames, so a frame that waited for it would exceed
    // the limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);

    stage.send("Show_Control");
    stage.send("Show_Inter");
    EXPECT_TRUE(shell->find("upButton"));
    // Confirms that the answer was indeed unfinished throughout.
    EXPECT_EQ(Net::pending(), 1U);
}

} // namespace
} // namespace thornvale
