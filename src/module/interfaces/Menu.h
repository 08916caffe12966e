#pragma once

#include "platform/display/Filter.h"
#include "platform/events/Object.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace thornvale {

class ButtonGroup;
class ButtonMax;
class ButtonSkin;
class Container;
class Mission;
class Node;
class Screen;
class SoundMax;

/// The front end: the title, the world map with its panels, and every screen that interrupts a run.
/// Its operations are spread over the files of menu/, named in the headings below.
class Menu {
public:
    using SkillFlags = std::map<std::string, bool>;

    Menu() = delete;

    // Flags.cpp: what the system store keeps of the front end. The setters do not save.
    static bool hasCongrats100();
    static void setHasCongrats100(bool shown);
    static bool hasSelectedKeys();
    static void setHasSelectedKeys(bool selected);
    static bool hasUsedShop();
    static void setHasUsedShop(bool used);
    static bool hasUsedSkins();
    static void setHasUsedSkins(bool used);
    /// The highest zone up to which the road on the map has been revealed.
    static int pathState();
    static void setPathState(int zone);
    /// For each skill, whether its notice has been shown.
    static SkillFlags& skillDemoSeen();
    static void initDemoSkillSeen();

    // Title.cpp
    /// Opens the title screen.
    static void initialize();
    /// The layer in which tooltips show.
    static Container& tooltips();
    static void clickOptions();
    /// Asks a question. YES runs `onYes`, which has to take the question off the stage.
    static void askConfirm(std::string_view textId, Callback onYes);

    // Map.cpp
    static void openMap(bool checkNewZone = false);
    /// Ends the run and opens the map.
    static void backToMap(bool resetStats = false, bool checkNewZone = false);
    /// The way back to the map from a run of any mode, with a question when progress would be lost.
    static void clickMap();

    // Entry.cpp
    static void openEnterZone();
    static void openEnterChallenge();

    // Run.cpp
    static void openKeysChoice();
    /// Explains "armoritem", "projectileitem" or "flower" over the paused run.
    static void openNewItem(std::string_view id);
    static void displayNewMission(const Mission& mission);

    // Notices.cpp
    static void createParticles(Container& container, double x = 0, double y = 0, int count = 20,
                                double scale = 1.3, SoundMax* sound = nullptr);
    static void createFirework(Container& container, double x = 0, double y = 0);
    /// From 0 to 1, and exactly 1 when everything is done.
    static double getOverallProgressRatio();

    // Shop.cpp
    static ButtonMax& buttonPurchase();

    // Skins.cpp
    static void defineButtonsSkins();
    static void resetSkinGroups();
    static ButtonGroup& costumeGroup();
    static ButtonGroup& weaponGroup();
    static ButtonGroup& projectileGroup();
    static ButtonGroup& parachuteGroup();
    static void askConfirmSkin(int stars, ButtonSkin& button);
    static void updateSkinTooltips();

    // Glimbook.cpp
    static void clickHelp();
    static void updateGlimbookButtons();

private:
    // Each `_build...` adds the buttons that code makes to its screens, once, before the first title.

    // Title.cpp
    static void _buildOnce();
    static void _buildTitle();
    /// Takes every screen and the scene of the last run off the stage, and restores the best quality.
    static void _clearStage();
    static void _clickPlay();
    static void _clearProgress();

    // Map.cpp
    static void _backToPanel(void (*openPanel)());
    static void _buildMap();
    static void _unlockNextPath();
    /// The cutscene of a won last zone. The map's news waits until it is over.
    static void _playEnding();
    /// Refreshes the counters and markers of the map, the shop and the skins panel.
    static void _updateInfo();
    static void _updateMapButtons();
    /// Shows a panel over the dimmed map, sliding in from `height` pixels above.
    static void _dropPanel(Screen& panel, double height = 550, double duration = 0.6);
    /// Shows or hides the `newAlert` marker of a button's graphic.
    static void _markNew(ButtonMax& button, bool isNew);
    /// Fills a clip that has a `bar` and a `txt` with the overall progress.
    static void _showOverallProgress(Container& gauge);
    /// Tells the phone edition's shell that this is a moment for an advertisement.
    static void _showInterstitial();

    // Entry.cpp
    static void _buildEntry();
    static void _startZone();
    static void _openEnterSurvival();
    static void _openArenas();
    static void _openChallenges();
    static void _press(const Event& event);

    // Run.cpp
    static void _buildRun();
    static void _chooseKeys(void (*useLayout)());
    static void _restart();
    static void _closeNewItem();
    static void _displayNewData();
    static void _pauseGame();
    static void _resumeGame();

    // Notices.cpp
    static void _buildNotices();
    /// Tells whether a skill was offered.
    static bool _checkNewSkill();
    static void _openNewSkill(std::string_view skill);
    static void _closeNewSkill();
    static void _checkChallenges();
    static void _checkSurvival();
    static void _checkCongrats100();
    static void _displayCreditsSecret();

    // Shop.cpp
    static void _buildShop();
    static void _openShop();
    static void _updateShopTabs();
    static void _winBonus();

    // Skins.cpp
    static void _openSkins();
    /// What closing the skins panel or the glim book does.
    static void _saveOnClose(const Event& event);

    // Glimbook.cpp
    static void _buildGlimbook();
    static void _openGlimbook();

    // Progress.cpp
    static void _openProgress();
};

} // namespace thornvale
