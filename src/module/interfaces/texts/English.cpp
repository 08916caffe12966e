/*
 * Registers the English texts of the game, each under a string id. Texts::init() walks through
 * constant tables and hands their entries to TextLanguage::addTextEN(): a Text gives one entry, a
 * Page gives a name and a description. addFigures() then composes the texts that quote constants
 * of SurvivalStats, SkinManager and ShopItems, so these follow when a constant changes. Other code
 * asks for a text by id, as Menu::askConfirm() does with textOrId(), so init() has to run before
 * the first lookup and an id must be spelt the same on both sides.
 */
#include "module/interfaces/Texts.h"

#include "kit/system/TextLanguage.h"
#include "module/system/ShopItems.h"
#include "module/system/SkinManager.h"
#include "module/system/SurvivalStats.h"

#include <span>

namespace thornvale {

namespace {

// Both pointers refer to string literals, which live as long as the program, so the tables can be
// constexpr and hold no copies. Keep an id unique across the tables, since they fill the same
// store.
struct Text {
    const char* id;
    const char* english;
};

// clang-format off
constexpr Text INTERFACE[] = {
    {"play", "PLAY"},
    {"options", "OPTIONS"},
    {"stats", "STATS"},
    {"challenges", "CHALLENGES"},
    {"missions", "MISSIONS"},
    {"quit", "QUIT"},
    {"menu", "MENU"},
    {"restart", "RESTART"},
    {"resume", "RESUME"},
    {"continue", "CONTINUE"},
    {"clearProgress", "Clear Save"},
    {"tutorial", "Tutorial"},
    {"intro", "Intro"},
    {"confirm", "Yes"},
    {"ok", "OK"},
    {"skip", "SKIP"},
    {"controls", "CONTROLS"},
    {"reset", "RESET"},
    {"pressEnterNext", "PRESS ENTER TO CONTINUE"},
    {"pressSpaceResume", "PRESS SPACE TO RESUME"},
    {"pressNewKey", "PRESS A NEW KEY"},
    {"pressValidKey", "INVALID KEY"},
    {"low", "Low"},
    {"medium", "Medium"},
    {"high", "High"},
    {"new", "NEW!"},
    {"newRecord", "NEW RECORD!"},
    {"help", "HELP"},
    {"end", "END"},
    {"result", "RESULT"},
    {"language", "LANGUAGE"},
    {"quality", "QUALITY"},
    {"controlsSetting", "CUSTOMIZE CONTROLS"},
    {"confirmClearProgress", "Do you really want to delete the save file including all your game progress?"},
    {"confirmRestart", "Do you really want to restart? Current progress will be lost."},
    {"confirmMap", "Do you really want to quit? Current progress will be lost."},
};

// The ids with key_ are a second set, not copies: projectile reads Dagger, while key_projectile
// reads Throw. Nor can one always be made by putting key_ before the other, since forward pairs
// with key_forwards and backward with key_backwards.
constexpr Text CONTROLS[] = {
    {"forward", "Forwards"},
    {"backward", "Backwards"},
    {"jump", "Jump"},
    {"dropDown", "Drop down"},
    {"slide", "Slide"},
    {"projectile", "Dagger"},
    {"parachute", "Parachute"},
    {"key_forwards", "Forwards"},
    {"key_backwards", "Backwards"},
    {"key_jump", "Jump"},
    {"key_dropDown", "Drop down"},
    {"key_slide", "Slide"},
    {"key_projectile", "Throw"},
    {"key_parachute", "Parachute"},
};

// Each id is a topic followed by Info. The lower-case item in armoritemInfo and projectileitemInfo
// is part of the id, so a tidier spelling here would break a lookup by the present one.
constexpr Text HELP_TITLES[] = {
    {"doubleJumpInfo", "DOUBLE JUMP"},
    {"stompInfo", "STOMP"},
    {"runWallInfo", "WALL RUN"},
    {"glideInfo", "GLIDE"},
    {"flowerInfo", "FLOWER"},
    {"armoritemInfo", "ARMOR"},
    {"projectileitemInfo", "PROJECTILE"},
    {"slidingInfo", "SLIDING"},
    {"rulesInfo", "PROWLER RULES"},
    {"miscellaneousInfo", "MISCELLANEOUS"},
    {"movementsInfo", "MOVEMENTS"},
};

// Fixed tooltips alone: those for the skin tiers and the survival trophies quote a number and are
// composed in addFigures(). tooltipArena1 to tooltipArena5 describe the fights that ARENAS names
// arena1 to arena5, so the two tables change together when a fight does.
constexpr Text TOOLTIPS[] = {
    {"tooltipBadge1", "Complete level.."},
    {"tooltipBadge2", "Complete level without being hit."},
    {"tooltipBadge3", "Complete all other objectives (Perfect included)."},
    {"tooltipUnlockChallenge", "Get 3 stars in previous challenge to unlock."},
    {"tooltipFastMode", "Increases game speed, making it harder."},
    {"tooltipArena1", "Beat all bosses in a row without dying."},
    {"tooltipArena2", "Fight The Black Captain and The Engineer together."},
    {"tooltipArena3", "Fight Dark Vorn and The Black Captain together."},
    {"tooltipArena4", "Fight The Engineer and Dark Vorn together."},
    {"tooltipArena5", "Beat all bosses together in an epic Royal Rumble!"},
};

// A \r breaks the line. The shorter upgrade texts begin with one, which leaves the first line
// empty and sets the words lower; the longer ones start on the first line. The amulet and the
// gauntlet are described in addFigures(), because their texts quote a constant.
constexpr Text SHOP[] = {
    {"descriUpgradeAgility", "\rIncreases your speed."},
    {"descriUpgradeAmmunition", "Increases your maximum and your starting number of projectiles."},
    {"descriUpgradeArmor", "\rIncreases armor resistance."},
    {"descriUpgradeDexterity", "\rMakes you throw projectiles faster."},
    {"descriUpgradeDodge", "\rGrants you a chance to dodge attacks."},
    {"descriUpgradeLuck", "Increases chances to find items.\r(armors, flowers and projectiles)."},
    {"descriUpgradeParachute", "\rIncreases glide duration."},
    {"descriUpgradePiercing", "Increases chances that your projectile passes through an enemy."},
    {"descriUpgradeGlimons", "Increases total Glimons earned at the end of the game."},

    {"descriShopItemMoveDrop", "Both boots, one face. The landing is your own affair."},
    {"descriShopItemMoveFlip", "A kick to the chin with a somersault attached. Needless, and well worth it."},
    {"descriShopItemMoveHeadbutt", "Everyone keeps telling you to use your head. Show them."},
    {"descriShopItemMoveStab", "One straight thrust, for those who like to get to the point."},
    {"descriShopItemMoveUpSlash", "A rising cut from boots to hat. Very uplifting for all concerned."},
    {"descriShopItemArena", "Miss your old enemies? Buy the ring and fight the bosses again, with an audience."},
    {"descriShopItemSprings", "They bounce you out of a pit once per level. Then they sulk until wound up again."},
    {"descriShopItemStatue", "Statues of you along the road, larger than life. The pigeons are delighted."},
    {"descriShopItemTalisman", "Cracked, like its owner. Lets you hit enemies while you recover from a blow."},
};

/// A page of the glim book.
struct Page {
    // Also the stem of a second id: the description is stored under it with Descri added.
    const char* id;
    const char* name;
    const char* description;
};

// The ids do not always resemble the names. captain is the Captain, but knight is the Black
// Captain; guard is the Spearman and wizard is Dark Vorn. Find a page by its id when editing, or
// the wrong enemy gets the text.
constexpr Page ENEMIES[] = {
    {"archer", "Archer",
     "Was issued one arrow and lobs it the moment he sees you. Mind where it comes down; after that he is scenery."},
    {"assassin", "Assassin",
     "Pops out of hiding, darts past you and throws a dagger at your back. Dodge it: his friends rarely do."},
    {"bandit", "Bandit",
     "\"Your glimons or your life!\" is the only line he knows. Reach him before he gets to the end of it."},
    {"berserker", "Berserker",
     "Charges head down and asks no questions. Projectiles only tickle him, so jump or slide, and let him find a wall."},
    {"brute", "Brute",
     "Lifts his axe and waits for you to walk under it. Sliding will not save you from his one idea. Throw something."},
    {"captain", "Captain",
     "Leads from the front, with one very long lunge. Jump over it and promote yourself from behind."},
    {"cultist", "Cultist",
     "A mage who read the last chapter first. His dark blasts are faster, and he too hops over a slide."},
    {"guard", "Spearman",
     "Keeps the public at spear's length, chest high. Nobody has told him about sliding."},
    {"guardelite", "Elite Spearman",
     "A blade at each end, so he cannot hold it wrong. Strikes twice, and downwards if you pass below. Shoot first."},
    {"engineer", "The Engineer",
     "Solves every problem with dynamite. After three sticks he swoops in low: watch the warning sign and drop in on him."},
    {"mage", "Mage",
     "He flings his fire, hot and low,\rAnd hops the slide you thought so sly.\rSo leap the flame, then land the blow,\rOr stay well back and let one fly."},
    {"marauder", "Marauder",
     "A bandit who found a longer stick and thinks it a career. Slide under the sharp end."},
    {"knight", "Black Captain",
     "Wears black because it hides the dents. Jump his shockwave, drop in between two swings, and mind the dash that follows."},
    {"soldier", "Soldier",
     "Paid by the day, and swings just once. Let him get it over with, or get there first."},
    {"soldierelite", "Elite Soldier",
     "Has read the manual of his shield. Projectiles bounce off until he attacks, and he always swings twice."},
    {"wizard", "Dark Vorn",
     "Small wizard, large grudge. His beam leaves him winded: strike then. If he throws his staff, return it."},
};

// The digit in a glimon id is not an amount: glimon2 stands for three glimons and glimon3 for six.
constexpr Page LOOT[] = {
    {"glimon1", "One Glimon", "A drop of sunlight gone hard. Buys nothing alone, which is why it travels in rows."},
    {"glimon2", "Three Glimons", "Three glimons that huddled together for safety. It did not help."},
    {"glimon3", "Six Glimons", "Six at one stoop. Your back thanks you."},
    {"purse", "Purse", "Somebody must have dropped it. You will look for the owner later. Much later."},
    {"cup", "Cup", "First prize in a contest you did not enter. Congratulations all the same."},
    {"lamp", "Lamp", "You rubbed it, of course. It is now a slightly cleaner lamp."},
    {"helmet", "Helmet", "Solid gold: too soft to stop a sword, too shiny to avoid one."},
    {"chest", "Chest", "People put their valuables in one and leave it on a roof. Who are you to question custom?"},
    {"crown", "Crown", "Comes without a kingdom, and therefore without paperwork."},
    {"pearl", "Pearl", "An oyster's life's work, a long way from the sea. Best not to ask."},
    {"sapphire", "Sapphire", "As blue as its last owner feels."},
    {"emerald", "Emerald", "Turns the neighbours the very same colour."},
    {"ruby", "Ruby", "Red means danger. In this case, the danger of early retirement."},
    {"cross", "Sacred Cross", "Priceless, say the monks. One thousand glimons, says the man behind the inn."},
};

constexpr Text ARENAS[] = {
    {"arena1", "Boss Rush"},
    {"arena2", "Sword & Bombs"},
    {"arena3", "Darksom Duo"},
    {"arena4", "Under Fire"},
    {"arena5", "Ultimate Fight"},
};

// Numbers 1 to 12 are four kinds with three steps each, in the order collector, hunter, acrobat,
// marksman; 13 to 16 are the endless versions in the same order, so challenge14 is the hunter's.
// Each kind then has its Got, Miss, Descri and InfiniteDescri. The Descri ids end like those that
// add() makes from a Page, so a page must not take the id hunter or that of another kind.
constexpr Text CHALLENGES[] = {
    {"challenge1", "Collector I"},
    {"challenge2", "Collector II"},
    {"challenge3", "Collector III"},
    {"challenge4", "Hunter I"},
    {"challenge5", "Hunter II"},
    {"challenge6", "Hunter III"},
    {"challenge7", "Acrobat I"},
    {"challenge8", "Acrobat II"},
    {"challenge9", "Acrobat III"},
    {"challenge10", "Marksman I"},
    {"challenge11", "Marksman II"},
    {"challenge12", "Marksman III"},
    {"challenge13", "Endless Collector"},
    {"challenge14", "Endless Hunter"},
    {"challenge15", "Endless Acrobat"},
    {"challenge16", "Endless Marksman"},

    {"collectorGot", "Coins collected"},
    {"collectorMiss", "Coins missed"},
    {"collectorDescri", "Collect all Glimons coins on your way."},
    {"collectorInfiniteDescri", "Get greedy: collect coins until your pockets burst!"},
    {"hunterGot", "Enemies beaten"},
    {"hunterMiss", "Enemies missed"},
    {"hunterDescri", "Beat an entire enemy’s camp. None shall stand."},
    {"hunterInfiniteDescri", "Even with astonishing skill, at last you will die."},
    {"acrobatGot", "Feathers collected"},
    {"acrobatMiss", "Feathers missed"},
    {"acrobatDescri", "Perform crazy tricks and collect feathers."},
    {"acrobatInfiniteDescri", "Never heard about Vidirez? Well, that's a shame."},
    {"marksmanGot", "Targets hit"},
    {"marksmanMiss", "Targets missed"},
    {"marksmanDescri", "Hit as many targets as you can using projectiles."},
    {"marksmanInfiniteDescri", "Take a deep breath and show us your accuracy."},
};

/// In speaking order.
constexpr Text DIALOGUE[] = {
    {"intro1_prowler1", "The Black Captain, I presume?"},
    {"intro1_boss1", "What gave it away?"},
    {"intro1_prowler2", "You put half the valley in cages!"},
    {"intro1_boss2", "I ran out of cages."},
    {"intro1_prowler3", "Right..."},
    {"intro1_prowler4", "Draw, kettle!"},

    {"outro1_boss1", "Fool... another will finish you..."},
    {"outro1_prowler1", "Does he have a name?"},
    {"outro1_boss2", "I'll never betray... the En..."},
    {"outro1_boss3", "...gineer... oh, blast."},
    {"outro1_prowler2", "Thanks, you've been a real vault."},

    {"intro2_prowler1", "What the #@$%&!"},

    {"outro2_prowler2", "None of that made any sense..."},
    {"outro2_prowler3", "Off you go, sparky!"},

    {"intro3_prowler1", "I ran all this way for an imp?"},
    {"intro3_boss1", "..."},
    {"intro3_prowler2", "Fine, let's keep this short!"},

    {"outro3_boss1", "Drat."},
};
// clang-format on

constexpr const char* METALS[] = {"Bronze", "Silver", "Gold", "Platinum"};

// The span takes a table of any length without a copy, and its element type picks the overload: a
// Text array cannot become a span of Page.
void add(std::span<const Text> texts)
{
    for (const Text& text : texts)
        TextLanguage::addTextEN(text.id, text.english);
}

void add(std::span<const Page> pages)
{
    for (const Page& page : pages) {
        TextLanguage::addTextEN(page.id, page.name);
        // The archer page gives archer for its name and, here, archerDescri for its text. The
        // std::string is needed because two char pointers cannot be added.
        TextLanguage::addTextEN(std::string(page.id) + "Descri", page.description);
    }
}

/// The texts that quote a figure of the rules.
void addFigures()
{
    using std::to_string;
    // ssize() is signed, like i. The thresholds are read at i + 1, so the four metals use entries
    // 1 to 4 of each table, and entry 0 is not quoted. A fifth metal would need an entry 5 in
    // both.
    for (int i = 0; i < std::ssize(METALS); ++i) {
        // Starts with a space, as it follows a number or the m after one: for Bronze and a figure
        // of 500, the texts read "Get 500 to unlock the Bronze trophy." and "Run 500m to unlock
        // the Bronze trophy."
        const std::string prize = std::string(" to unlock the ") + METALS[i] + " trophy.";
        TextLanguage::addTextEN("tooltipbestSurvivalScore" + to_string(i),
                                "Get " + to_string(SurvivalStats::TROPHY_SCORE[i + 1]) + prize);
        TextLanguage::addTextEN("tooltipbestSurvivalDistance" + to_string(i),
                                "Run " + to_string(SurvivalStats::TROPHY_DISTANCE[i + 1]) + "m" + prize);
    }
    // The same tiers as CLOSED_TIERS in the skins menu, so a further closed tier has to be added
    // in both places.
    for (const int tier : {2, 3}) {
        TextLanguage::addTextEN("tooltipTier" + to_string(tier),
                                "Spend a total of \r" + to_string(SkinManager::STARS_TIER[tier]) +
                                    " stars to unlock Tier " + std::string(tier, 'I') + ".");
    }
    // to_string() writes a whole number as it is but a floating-point one with six decimals, so
    // the sentence reads well with an integer constant.
    TextLanguage::addTextEN("descriShopItemAmulet", "Power-ups last " + to_string(ShopItems::BONUS_INC) +
                                                        " seconds longer. The skull is in no hurry.");
    TextLanguage::addTextEN("descriShopItemGauntlet", "Holds on to a combo " +
                                                          to_string(ShopItems::COMBO_INC) +
                                                          " second longer. Holds on to your hand for good.");
}

} // namespace

void Texts::init()
{
    // No id occurs in two of these tables, so the order of the calls makes no difference. A new
    // table takes effect once it is added here.
    add(INTERFACE);
    add(CONTROLS);
    add(HELP_TITLES);
    add(TOOLTIPS);
    add(SHOP);
    add(ENEMIES);
    add(LOOT);
    add(ARENAS);
    add(CHALLENGES);
    add(DIALOGUE);
    addFigures();
}

} // namespace thornvale
