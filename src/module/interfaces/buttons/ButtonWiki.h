#pragma once

#include "kit/interfaces/buttons/ButtonCore.h"
#include "platform/library/Parameters.h"

#include <map>

namespace thornvale {

/// An enemy or loot entry of the glim book, and the table of what the player has met so far.
class ButtonWiki : public ButtonCore {
public:
    static constexpr int LOCK = 0;
    static constexpr int NEW = 1;
    static constexpr int SEEN = 2;

    /// The state of each entry, by category ("enemies", "loot") and lower-case name.
    using Status = std::map<std::string, std::map<std::string, int, std::less<>>, std::less<>>;

    /// Locks every entry.
    static void initStatus();
    static const Status& status();
    /// Entries that `status` lacks are locked, and those that the book lacks are dropped.
    static void setStatus(const Status& status);

    /// Opens an entry, with a notice, if it is still locked.
    static void discover(std::string_view category, std::string_view id);
    static void setNew(std::string_view category, std::string_view id);
    static bool isNew(std::string_view category, std::string_view id);
    /// What has no entry counts as unlocked, so that meeting it announces nothing.
    static bool isUnlocked(std::string_view category, std::string_view id);
    static bool gotNewIn(std::string_view category);
    static bool gotNews();
    /// Empties the book's information panel.
    static void resetInfo();

    static void describe(Parameters<ButtonWiki>& parameters);

    std::string id;
    std::string cat;

protected:
    void _addListeners() override;
    void _click(const Event&) override {}
    void _rollOver(const Event& event) override;

private:
    void _refresh();
    void _showInfo() const;
};

} // namespace thornvale
