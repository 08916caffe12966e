/*
 * Opens the shop, skins, book and progress panels from the map and checks what they show, sell and
 * save. SetUp leaves the map on show, and each test clicks its way into a panel from there. Money
 * and stars are set directly, purchases go through the same buttons as a player's, and restart
 * then reloads the state from disk to prove that it was kept. The skins have helpers of their own,
 * because their buttons belong to groups and can be partly covered.
 */
#include "playtest/Harness.h"

#include "kit/interfaces/buttons/ButtonGroup.h"
#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/Menu.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/buttons/ButtonWiki.h"
#include "module/system/ChallengesStats.h"
#include "module/system/SaveManager.h"
#include "module/system/ShopItems.h"
#include "module/system/SkinManager.h"
#include "module/system/StarsManager.h"
#include "module/system/StatsManager.h"
#include "module/system/Upgrades.h"
#include "module/system/ZonesStats.h"
#include "platform/host/Input.h"
#include "platform/store/Store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace thornvale {

namespace {

constexpr int SETTLE = 25;

/// The map's four panels, driven by the pointer.
class Panels : public testing::Test {
protected:
    void SetUp() override
    {
        game.step(45);
        click("PLAY", 2 * SETTLE);
    }

    void click(std::string_view what, int wait = SETTLE)
    {
        ASSERT_TRUE(game.click(what)) << what << " in " << game.state();
        game.step(wait);
    }

    /// Forgets all that was not written to disk.
    static void restart()
    {
        Store::setFolder(Store::folder());
        SaveManager::loadSkins();
        SaveManager::loadRessource();
        SaveManager::loadSystemInfo();
    }

    // Scans the bounds of the button in steps of 2 for a point where it is the topmost target, and
    // clicks there, so a partly covered button still works. If there is no such point it does
    // nothing, and buyNext reports that as a failed purchase.
    void clickOn(const Node& button)
    {
        const Rect box = button.stageBounds();
        for (double y = box.y; y < box.bottom(); y += 2) {
            for (double x = box.x; x < box.right(); x += 2) {
                if (&Input::targetAt({x, y}) != &button)
                    continue;
                Input::mouseMove({x, y});
                Input::mouseDown();
                Input::mouseUp();
                game.step(12);
                return;
            }
        }
    }

    /// Buys the next skin of a group if the pointer can reach any part of it.
    bool buyNext(ButtonGroup& group, const std::string& category)
    {
        // The number of skins already owned in the group is also the index of the next one to buy.
        // Once all are owned it equals the size of the group, and nothing is clicked.
        const int next = SkinManager::indexBought().at(category);
        if (next < std::ssize(group.buttonArray()))
            clickOn(group.get(next));
        if (!game.shows("confirmBuySkin"))
            return false;
        // The choice in the group must not move while the question is open. It moves to the new
        // skin once the purchase is confirmed.
        EXPECT_NE(group.index(), next);
        click("ButtonValidate", 1);
        EXPECT_EQ(group.index(), next);
        return true;
    }

    Harness game;
};

TEST_F(Panels, anUpgradeAnItemAndAMoveAreBoughtKeptAndTakenIntoTheNextRun)
{
    // Exactly the price of the three purchases below, 6500 in all. The 0 left at the end shows
    // that each was paid for once.
    GlimonsManager::setTotal(2000 + 3500 + 1000);
    click("ButtonShop");
    click("ButtonUpgrade:Armor");
    EXPECT_TRUE(game.showsText("2,000"));
    click("ButtonPurchase");
    EXPECT_EQ(Screens::shop().text("price").text(), "");
    EXPECT_FALSE(game.click("ButtonPurchase"));

    click("BLACK MARKET");
    click("ButtonShopItem:Arena");
    EXPECT_FALSE(game.click("ButtonPurchase"));
    click("ButtonShopItem:Springs");
    click("ButtonPurchase");
    click("MOVES");
    click("ButtonShopItem:MoveFlip");
    EXPECT_EQ(Screens::shop().clip("icon").currentLabel(), "MoveFlipAnime");
    click("ButtonPurchase");
    // Unlike with the upgrade, the button still answers after the move is bought. The second click
    // must cost nothing, and the move must be in the hero's list once, not twice.
    click("ButtonPurchase");

    restart();
    EXPECT_EQ(GlimonsManager::total(), 0);
    EXPECT_TRUE(ShopItems::hasSprings());
    EXPECT_TRUE(ShopItems::getBought("MoveFlip"));
    game.start(Harness::Mode::zone, 1);
    EXPECT_EQ(HudManager::nbArmor(), 2);
    EXPECT_EQ(std::ranges::count(Main::game().prowler().attackMoves(), "a8"), 1);
}

TEST_F(Panels, everyShopEntryHasItsIconTitleAndDescription)
{
    click("ButtonShop");
    const Screen& shop = Screens::shop();
    // Compares the panel with the entry just clicked. The name of the description field is passed
    // in because the special items and moves use a different one from the upgrades.
    const auto expectFilled = [&shop](const std::string& id, const std::string& title, const char* descri,
                                      const std::string& icon) {
        SCOPED_TRACE(id);
        EXPECT_EQ(shop.text("title").text(), title);
        EXPECT_NE(shop.text(descri).text(), "");
        EXPECT_EQ(shop.clip("icon").currentLabel(), icon);
    };
    for (const auto& [id, row] : Upgrades::data()) {
        click("ButtonUpgrade:" + id, 1);
        expectFilled(id, Upgrades::getTitle(id), "descri", id);
    }
    for (const auto& [tab, category] : {std::pair{"BLACK MARKET", "luxe"}, {"MOVES", "move"}}) {
        click(tab);
        for (const auto& [id, row] : ShopItems::data()) {
            if (row.category != category)
                continue;
            click("ButtonShopItem:" + id, 1);
            // Moves have an animated icon, so MoveFlip is looked up as MoveFlipAnime. Other items
            // use their id as it is.
            expectFilled(id, ShopItems::getTitle(id), "descriSpecial",
                         category == std::string("move") ? id + "Anime" : id);
        }
    }
}

TEST_F(Panels, aSelectionDoesNotOutliveItsTabOrTheShop)
{
    GlimonsManager::setTotal(5000);
    click("ButtonShop");
    // Two ways to drop a selection: changing the tab and back, and closing the shop and opening it
    // again. After both, the panel must ask for a selection as if none had been made.
    for (const auto& [leave, comeBack] : {std::pair{"MOVES", "UPGRADES"}, {"ButtonClose", "ButtonShop"}}) {
        click("ButtonUpgrade:Luck");
        click(leave);
        EXPECT_FALSE(game.click("ButtonPurchase"));
        click(comeBack);
        EXPECT_FALSE(game.click("ButtonPurchase"));
        EXPECT_TRUE(game.showsText("Select an Upgrade to see its description"));
    }
}

TEST_F(Panels, theLinkBonusIsSavedAtOnce)
{
    Global::stage().send(SystemEvent::EXT_LINK_BONUS_CLICKED);
    // Nothing else happens between the event and the reload, so the 500 glimons must have been
    // written by the handling of the event itself.
    restart();
    EXPECT_EQ(GlimonsManager::total(), 500);
}

TEST_F(Panels, aSkinIsBoughtOnlyOnConfirmationAndOwnedOnesAreWornAtAClick)
{
    StarsManager::setTotal(5);
    click("ButtonSkins");
    // Opens the question but does not answer it, so the 5 stars must still be there after closing.
    // The confirmed purchase that follows takes 3 and leaves 2.
    clickOn(Menu::costumeGroup().get(1));
    click("ButtonClose");
    EXPECT_EQ(StarsManager::total(), 5);

    ASSERT_TRUE(buyNext(Menu::costumeGroup(), "Cost"));
    EXPECT_FALSE(buyNext(Menu::costumeGroup(), "Cost"));
    restart();
    EXPECT_EQ(Prowler::costume(), "hobo");
    EXPECT_EQ(StarsManager::total(), 2);

    // The first costume is already owned, so a click puts it on without a question.
    clickOn(Menu::costumeGroup().get(0));
    EXPECT_EQ(Prowler::costume(), "default");
    EXPECT_EQ(Menu::costumeGroup().index(), 0);
}

TEST_F(Panels, closedTiersStopEachRowYetAllTheStarsBuyAllTheSkins)
{
    // How many skins of each row are owned when it stops at the first closed tier and then at the
    // second. The counts include those owned before: costumes stop at 4, then at 7.
    const struct {
        ButtonGroup& group;
        std::string category;
        int ownedByTier[2];
    } rows[] = {
        {Menu::costumeGroup(), "Cost", {4, 7}},
        {Menu::weaponGroup(), "Weap", {6, 11}},
        {Menu::projectileGroup(), "Proj", {3, 6}},
        {Menu::parachuteGroup(), "Para", {3, 5}},
    };
    // The price of all the skins together, which is why the total must be 0 at the end.
    StarsManager::setTotal(108);
    click("ButtonSkins");
    for (const int tier : {0, 1}) {
        // Tiers open by the number of stars spent. Each row starts from the same number, or the
        // purchases in one row could open a tier for the next. What each row spent is added up,
        // and the sum is put back after the loop to open the next tier.
        const int spentBefore = StarsManager::spent();
        int spent = spentBefore;
        for (const auto& row : rows) {
            // Each row by itself, as if nothing had been spent on the others.
            StarsManager::setSpent(spentBefore);
            // The spent total was changed behind the panel's back, so the panel is brought up to
            // date before the next click.
            Menu::updateSkinTooltips();
            while (buyNext(row.group, row.category)) {
            }
            EXPECT_EQ(SkinManager::indexBought().at(row.category), row.ownedByTier[tier]) << row.category;
            spent += StarsManager::spent() - spentBefore;
        }
        StarsManager::setSpent(spent);
        ASSERT_TRUE(SkinManager::isTierUnlocked(tier + 2));
    }

    // The last tier is open now, so each row is bought to its end, where buyNext finds no further
    // skin and returns false.
    Menu::updateSkinTooltips();
    for (const auto& row : rows)
        while (buyNext(row.group, row.category)) {
        }
    EXPECT_EQ(StarsManager::total(), 0);
    for (const auto& [id, skin] : SkinManager::data())
        EXPECT_TRUE(skin.bought) << id;
}

TEST_F(Panels, aBookEntryGoesFromLockedToNewToSeen)
{
    click("ButtonGlimBook");
    EXPECT_FALSE(game.click("ButtonWikiEnemy:archer"));
    click("ButtonClose");

    // Unlocks the entry and marks it as new. Clicking it in the book takes the mark away, and the
    // reload below shows that this was saved while the entry stayed unlocked.
    ButtonWiki::setNew("enemies", "archer");
    StatsManager::general().set("archerKilled", 12);
    click("ButtonGlimBook");
    EXPECT_TRUE(ButtonWiki::gotNews());
    click("ButtonWikiEnemy:archer");
    for (const char* text : {"Archer", "7", "12 beaten", "#3"})
        EXPECT_TRUE(game.showsText(text)) << text;
    // Changing the tab must also clear the entry that was on show.
    click("LOOT");
    EXPECT_FALSE(game.showsText("Archer"));
    click("ButtonClose");

    restart();
    EXPECT_FALSE(ButtonWiki::gotNews());
    EXPECT_TRUE(ButtonWiki::isUnlocked("enemies", "archer"));
}

TEST_F(Panels, everyBookEntryHasItsOwnNumberAndADescription)
{
    for (const auto& [category, entries] : ButtonWiki::status())
        for (const auto& [id, state] : entries)
            ButtonWiki::setNew(category, id);
    click("ButtonGlimBook");
    for (const auto& [category, entries] : ButtonWiki::status()) {
        const bool isLoot = category == "loot";
        click(isLoot ? "LOOT" : "ENEMIES");
        // A set keeps a repeated number once, so it is as large as the category only if no two
        // entries share one.
        std::set<std::string> numbers;
        for (const auto& [id, state] : entries) {
            click((isLoot ? "ButtonWikiLoot:" : "ButtonWikiEnemy:") + id, 1);
            numbers.insert(Screens::glimbook().text("num").text());
            EXPECT_NE(Screens::glimbook().text("descri").text(), "") << id;
        }
        EXPECT_EQ(numbers.size(), entries.size());
    }
    // Each entry was marked as new above and has been clicked since, so no news may be left.
    EXPECT_FALSE(ButtonWiki::gotNews());
}

TEST_F(Panels, helpOpensEmptyAndShowsOnePageAtATime)
{
    click("ButtonHelp");
    // Gives the labels of both areas together, so that each check also proves that the other area
    // is empty.
    const auto shown = [] {
        const Screen& help = Screens::glimbookHelp();
        return std::pair(std::string(help.clip("demo").currentLabel()),
                         std::string(help.clip("instructions").currentLabel()));
    };
    using Pages = decltype(shown());
    EXPECT_EQ(shown(), Pages("empty", "empty"));
    click("ButtonWikiInfo:glide");
    EXPECT_EQ(shown(), Pages("glide", "empty"));
    click("ButtonWikiInfo:rules");
    EXPECT_EQ(shown(), Pages("empty", "rules"));
}

TEST_F(Panels, theProgressBarsShowTheRecords)
{
    // Three prisoners of 30 fill a tenth of the bar. Of the three marks in the challenge below two
    // are set, which the hunter bar counts as 2 of 12.
    ZonesStats::prisoners()[2] = {true, true, true};
    ChallengesStats::stars()[14] = {true, true, false};
    click("ButtonProgress");
    const Screen& panel = Screens::progress();
    EXPECT_EQ(panel.clip("prisonersBar").child<TextField>("txt").text(), "3/30");
    EXPECT_DOUBLE_EQ(panel.clip("prisonersBar").child("bar").scaleX(), 0.1);
    EXPECT_EQ(panel.clip("hunterBar").child<TextField>("txt").text(), "2/12");
    EXPECT_EQ(panel.clip("overallBar").child<TextField>("txt").text(), "2%");
}

} // namespace

} // namespace thornvale
