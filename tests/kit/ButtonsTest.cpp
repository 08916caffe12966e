/*
 * Checks buttons through simulated clicks: their scale and predicate, the saved choice of a group,
 * the quality cycle, and the links. Opened addresses land in `opened` instead of a browser, and
 * reloading the stores shows what was really saved.
 */
#include "kit/KitFixture.h"

#include "kit/interfaces/buttons/ButtonExtLink.h"
#include "kit/interfaces/buttons/ButtonFbShare.h"
#include "kit/interfaces/buttons/ButtonGroup.h"
#include "kit/interfaces/buttons/ButtonQuality.h"
#include "kit/system/Settings.h"
#include "kit/system/SystemEvent.h"
#include "platform/host/AppSettings.h"
#include "platform/host/Host.h"
#include "platform/net/Net.h"

namespace thornvale {

namespace {

class KitButtons : public KitTest {
protected:
    void SetUp() override
    {
        // The opener captures this fixture, so the address of the last link is at hand for the
        // tests.
        Net::setOpener([this](const std::string& url) { opened = url; });
        for (const int x : {100, 300, 500})
            row.push_back(make<ButtonMax>("ButtonSmall", stage, "", x, 100));
    }

    template <class T>
    T& addLink()
    {
        T& button = stage.addChild(makeAs<T>("ButtonMusic"));
        button.setPosition(400, 400);
        // The space in the address gives the escaping something to do.
        button.link = "https://site.test/a b";
        return button;
    }

    std::vector<Ref<ButtonMax>> row;
    std::string opened;
};

TEST_F(KitButtons, aButtonGrowsFromItsRestScaleAndIsDeadWhileItsPredicateSaysNo)
{
    ButtonMax& button = *row[0];
    int clicks = 0;
    bool allowed = false;
    button.setFunctionClick([&] { ++clicks; });
    button.setUpdateFunction([&] { return allowed; });
    // Unequal scales show that growth starts from the button's own rest scale on each axis, not
    // from 1.
    button.setScale(0.8, 1.25);
    for (const bool state : {false, true}) {
        allowed = state;
        // The button is taken off and added again so that each pass begins with a fresh appearance
        // under the new predicate.
        button.remove();
        stage.addChild(button);
        click(button);
        step(6);
        // The bool stands for the count: no click while refused, one once allowed.
        EXPECT_EQ(clicks, state);
        // Under the pointer an allowed button grows by a tenth, from 0.8 to 0.88; a refused one
        // keeps its rest scale.
        EXPECT_DOUBLE_EQ(button.scaleX(), state ? 0.88 : 0.8);
    }
    // With the pointer away, the button shrinks back to its rest scale.
    Input::mouseMove({0, 0});
    step(5);
    EXPECT_DOUBLE_EQ(button.scaleY(), 1.25);
}

TEST_F(KitButtons, aGroupSelectsAheadOfTheClickAndRemembersUntilTheSaveIsCleared)
{
    auto group = make<ButtonGroup>(row, "hats");
    int seen = -1;
    // The index is read inside the click callback, so 2 proves that the group had selected the
    // button before calling it.
    row[2]->setFunctionClick([&] { seen = group->index(); });
    click(*row[2]);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(row[0]->colorTransform(), ColorTransform::brightness(-0.25));

    // Reloading makes the new group read the saved index, not one left in memory.
    reloadStores();
    group = make<ButtonGroup>(row, "hats");
    EXPECT_EQ(group->index(), 2);

    stage.send(SystemEvent::CLEAR_ALL_SAVE);
    reloadStores();
    EXPECT_EQ(Store::open("interface/buttonGroupshats").get("buttonIndex"), Value(0));
}

TEST_F(KitButtons, aStoredIndexThatNamesNoButtonGivesTheDefault)
{
    // Three buttons allow the indexes 0 to 2. One value lies just above, one just below and one is
    // no number; the last constructor argument supplies the default.
    for (const Value& stored : {Value(3), Value(-1), Value("two")}) {
        Store::open("interface/buttonGroupshats").set("buttonIndex", stored);
        EXPECT_EQ(make<ButtonGroup>(row, "hats", 0, 0, std::vector<Filter>{}, 1)->index(), 1);
    }
}

TEST_F(KitButtons, theQualityButtonCyclesFromAnyStoredValue)
{
    // "ultra" is outside the cycle, and the first click leads from it to "high".
    Settings::setQuality("ultra");
    ButtonQuality& button = show<ButtonQuality>("ButtonQuality");
    for (const char* quality : {"high", "low", "medium"}) {
        click(button);
        EXPECT_EQ(Settings::quality(), quality);
    }
}

TEST_F(KitButtons, aLinkPaysOnceAfterSixSecondsEvenOffTheDisplay)
{
    Host::setModuleUrl("https://www.host.test/game");
    const auto bonuses = make<EventCounter>(stage, SystemEvent::EXT_LINK_BONUS_CLICKED);
    auto& button = addLink<ButtonExtLink>();
    button.id = "news";
    button.link = "https://site.test";
    button.campaignSrc = "title";
    click(button);
    // The second click comes while the first is still waiting to pay and must not earn another
    // bonus.
    click(button);
    button.remove();
    EXPECT_EQ(opened,
              "https://site.test/?utm_source=host.test&utm_medium=" + AppSettings::current().campaignMedium +
                  "&utm_content=title&utm_campaign=The-Lamplighter");
    // Six seconds at 30 frames a second are 180 frames.
    EXPECT_EQ(framesUntil([&] { return bonuses->count > 0; }), 180);
    step(10);
    EXPECT_EQ(bonuses->count, 1);
    EXPECT_TRUE(ButtonExtLink::hasClicked().at("news"));
}

TEST_F(KitButtons, aLinkWithoutAnIdOrASavedStateNeverPays)
{
    const auto bonuses = make<EventCounter>(stage, SystemEvent::EXT_LINK_BONUS_CLICKED);
    // Each pass lacks one condition: first the id, with saving on, then the saving, with an id.
    for (const bool hasId : {false, true}) {
        auto& button = addLink<ButtonExtLink>();
        button.link = "https://site.test";
        button.id = hasId ? "news" : "";
        button.saveState = !hasId;
        click(button);
        // 200 frames outlast the 180 after which a bonus would be paid.
        step(200);
    }
    EXPECT_EQ(opened, "https://site.test");
    EXPECT_EQ(bonuses->count, 0);
    EXPECT_TRUE(ButtonExtLink::hasClicked().empty());
}

TEST_F(KitButtons, theShareButtonEscapesItsLink)
{
    click(addLink<ButtonFbShare>());
    // The colon and the space are escaped while the slashes stay as they are.
    EXPECT_EQ(opened, AppSettings::current().sharePageUrl + "?u=https%3A//site.test/a%20b");
}

} // namespace

} // namespace thornvale
