#pragma once

namespace thornvale {

class Container;

/// The head-up display of a run. It also holds the hero's armor and projectile counts.
class HudManager {
public:
    /// A continue starts the display afresh, like any other run.
    static void start(bool continued = false);
    static void stop();
    static void pause();
    static void resume();

    static int nbArmor();
    static void setNbArmor(int count);
    static int nbProj();
    /// Outside the challenges the stock is held between 0 and the capacity.
    static void setNbProj(int count);
    static bool armorMaxed();
    static bool projMaxed();
    static void updateIcon();

    // The layers that others draw into: power-up icons, floating texts, the combo, diagnostics.
    static Container& bonus();
    static Container& infoBoxes();
    static Container& comboBoxes();
    static Container& texts();

    static void shakeHud();
    static void shakeChallengeLife();
    static void shakeIcon();
    static void displayProjEmpty();
    /// Show and hide the diagnostic counters.
    static void displayInfo();
    static void hideInfo();
};

} // namespace thornvale
