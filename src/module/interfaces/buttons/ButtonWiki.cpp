/*
 * Keeps the state of the glim book's enemies and loot, and draws the buttons that show it. One
 * table serves all buttons: discover turns a locked entry NEW, and the first pointer to pass over
 * its button turns it SEEN. Rolling over also fills the book's information panel. The ids come
 * from StatsManager's lists, and a query for any other id leaves the table unchanged.
 */
#include "module/interfaces/buttons/ButtonWiki.h"

#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "kit/system/TextLanguage.h"
#include "module/characters/enemies/Enemy.h"
#include "module/elements/Item.h"
#include "module/interfaces/Menu.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/TextIds.h"
#include "module/system/StatsManager.h"

#include <algorithm>

namespace thornvale {

namespace {

/// The picture of entry k of a category lies on frame 10 k of its clip.
constexpr int FRAMES_PER_ENTRY = 10;

// Also defines what the book knows: an id absent from these two lists has no state.
ButtonWiki::Status allLocked()
{
    ButtonWiki::Status status;
    for (const char* id : StatsManager::ENEMIES)
        status["enemies"][id] = ButtonWiki::LOCK;
    for (const char* id : StatsManager::LOOT)
        status["loot"][id] = ButtonWiki::LOCK;
    return status;
}

ButtonWiki::Status& table()
{
    static ButtonWiki::Status status = allLocked();
    return status;
}

/// Null for what the book has no entry for.
int* stateOf(std::string_view category, std::string_view id)
{
    // Looked up with find, because indexing would add the missing category or id. The pointer
    // returned leads into the table, so it must not be kept across initStatus or setStatus, which
    // replace the contents.
    const auto entries = table().find(category);
    if (entries == table().end())
        return nullptr;
    const auto entry = entries->second.find(id);
    return entry == entries->second.end() ? nullptr : &entry->second;
}

std::string lootValue(const std::string& id)
{
    // A chest shows a question mark, and Item::valueOf is not asked for it.
    return id == "chest" ? "?" : std::to_string(Item::valueOf(id));
}

std::string enemyValue(const std::string& id)
{
    // An enemy without an entry in VALUES shows a dash instead of a number.
    const auto value = Enemy::VALUES.find(id);
    return value == Enemy::VALUES.end() ? "-" : std::to_string(value->second);
}

} // namespace

void ButtonWiki::initStatus()
{
    table() = allLocked();
}

const ButtonWiki::Status& ButtonWiki::status()
{
    return table();
}

void ButtonWiki::setStatus(const Status& status)
{
    // Starting from a locked table means that entries missing from the given status end up locked,
    // and ids the book does not know are dropped. The live table can serve for that check because
    // it has the same ids, and it is replaced only when the new one is complete.
    Status known = allLocked();
    for (const auto& [category, entries] : status)
        for (const auto& [id, state] : entries)
            if (stateOf(category, id))
                known[category][id] = state;
    table() = std::move(known);
}

void ButtonWiki::discover(std::string_view category, std::string_view id)
{
    // Returns for entries that are NEW or SEEN, and for unknown ids too, so NEW_DATA is sent only
    // for an entry that was locked.
    if (isUnlocked(category, id))
        return;
    Global::stage().send(SystemEvent::NEW_DATA);
    setNew(category, id);
}

void ButtonWiki::setNew(std::string_view category, std::string_view id)
{
    // Sets NEW whatever the state was, even SEEN, and sends no event.
    if (int* state = stateOf(category, id))
        *state = NEW;
}

bool ButtonWiki::isNew(std::string_view category, std::string_view id)
{
    const int* state = stateOf(category, id);
    return state && *state == NEW;
}

bool ButtonWiki::isUnlocked(std::string_view category, std::string_view id)
{
    const int* state = stateOf(category, id);
    // An unknown id counts as unlocked, whereas isNew answers false for it.
    return !state || *state != LOCK;
}

bool ButtonWiki::gotNewIn(std::string_view category)
{
    const auto entries = table().find(category);
    return entries != table().end() &&
           std::ranges::any_of(entries->second, [](const auto& entry) { return entry.second == NEW; });
}

bool ButtonWiki::gotNews()
{
    return gotNewIn("enemies") || gotNewIn("loot");
}

void ButtonWiki::resetInfo()
{
    Screen& book = Screens::glimbook();
    // A book without its title field has no panel to empty, so the lookups below are skipped.
    if (!book.find("title"))
        return;
    for (const char* name : {"title", "descri", "value", "nb", "num"})
        book.text(name).setText("");
    for (const char* name : {"frameIcon", "glimonIcon"})
        book.child(name).setAlpha(0);
    for (const char* name : {"iconLoot", "iconEnemy"})
        book.clip(name).stopAt("empty");
}

void ButtonWiki::describe(Parameters<ButtonWiki>& parameters)
{
    parameters.add("id", &ButtonWiki::id);
    parameters.add("cat", &ButtonWiki::cat);
}

void ButtonWiki::_addListeners()
{
    ButtonCore::_addListeners();
    // The hook also runs at construction, before the placement has given the id.
    if (!id.empty())
        _refresh();
}

void ButtonWiki::_rollOver(const Event& event)
{
    // isNew is true only for an entry that exists, so the pointer from stateOf can be
    // dereferenced.
    if (isNew(cat, id)) {
        *stateOf(cat, id) = SEEN;
        _refresh();
    }
    ButtonCore::_rollOver(event);
    _showInfo();
    // Comes after the change to SEEN, so the menu's buttons are updated from the new state.
    Menu::updateGlimbookButtons();
}

void ButtonWiki::_refresh()
{
    const bool unlocked = isUnlocked(cat, id);
    child("newAlert").setVisible(isNew(cat, id));
    // A locked entry shows a common picture in place of its own and is disabled below.
    child<Clip>("icon").stopAt(unlocked ? id : "locked");
    if (unlocked)
        enable();
    else
        disable(0);
}

void ButtonWiki::_showInfo() const
{
    Screen& book = Screens::glimbook();
    const bool isLoot = cat == "loot";
    book.child("frameIcon").setAlpha(1);
    book.child("glimonIcon").setAlpha(1);
    book.text("title").setText(TextLanguage::textOrId(id));
    book.text("descri").setText(TextLanguage::getText(TextIds::bookDescription(id)));
    book.text("value").setText(isLoot ? lootValue(id) : enemyValue(id));
    // The counter's key is the id with a suffix: "chest" is counted under "chestGot", while an
    // enemy's id takes "Killed".
    const int count = StatsManager::general().getInt(id + (isLoot ? "Got" : "Killed"));
    book.text("nb").setText(std::to_string(count) + (isLoot ? " collected" : " beaten"));

    Clip& picture = book.clip(isLoot ? "iconLoot" : "iconEnemy");
    picture.stopAt(id);
    // The number comes from the frame the picture has just stopped at, so stopAt must run first.
    // Frame 30 gives "#3", and since the division drops the remainder, so would frame 35.
    book.text("num").setText("#" + std::to_string(picture.currentFrame() / FRAMES_PER_ENTRY));
}

} // namespace thornvale
