/*
 * Names the events by which parts of the program reach each other through the stage without
 * knowing one another. Settings sends the language, sound and music events after changing the
 * option, so a listener can ask it for the new value. GameCore announces the start, stop, pause
 * and resume of a run.
 */
#pragma once

#include "platform/events/Event.h"

namespace thornvale {

/// The kit's program-wide events, all sent on the stage.
struct SystemEvent {
    static constexpr EventName UPDATE_LANGUAGE{"systemUpdateLanguage"};
    static constexpr EventName CHANGE_SOUND_SETTING{"systemChangeSoundSetting"};
    static constexpr EventName CHANGE_MUSIC_SETTING{"systemChangeMusicSetting"};
    static constexpr EventName EXT_LINK_BONUS_CLICKED{"systemExtLinkBonusClicked"};
    // GameCore listens for this during a run and answers by stopping, which sends GAME_STOP in
    // turn.
    static constexpr EventName GAME_LOST{"systemGameLost"};
    // Delay timers halt on this if their auto-pause is on, and GAME_RESUMED sets them going again.
    static constexpr EventName GAME_PAUSED{"systemGamePaused"};
    static constexpr EventName GAME_RESUMED{"systemGameResumed"};
    static constexpr EventName GAME_START{"systemGameStart"};
    static constexpr EventName GAME_STOP{"systemGameStop"};
    static constexpr EventName LEVEL_START{"systemLevelStart"};
    static constexpr EventName LEVEL_STOP{"systemLevelStop"};
    static constexpr EventName LEVEL_WON{"systemLevelWon"};
    static constexpr EventName CLEAR_ALL_SAVE{"systemClearAllSave"};
    static constexpr EventName BUY_UPGRADE{"systemBuyUpgrade"};
    static constexpr EventName BUY_SKIN{"systemBuySkin"};
    static constexpr EventName CLEAR_ALL_AWARDS{"systemClearAllAwards"};
    static constexpr EventName MISSION_COMPLETE{"systemMissionComplete"};
    static constexpr EventName NEW_DATA{"systemNewData"};
    static constexpr EventName SAVE_AWARD{"systemSaveAward"};
    static constexpr EventName WIN_AWARD{"systemWinAward"};
    static constexpr EventName QUILLFEN_LOGO_END{"systemQuillfenLogoEnd"};
};

} // namespace thornvale
