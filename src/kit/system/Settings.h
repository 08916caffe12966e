#pragma once

#include <string>
#include <string_view>

namespace thornvale {

/// The player's options. Every change is saved at once.
class Settings {
public:
    static constexpr std::string_view EN = "en";
    static constexpr std::string_view FR = "fr";

    /// Reads the store and announces the sound and music settings; applies neither volume nor quality.
    static void load();
    static void applyMute();
    static void applyQuality();
    static void bestQuality();
    /// The global volume while not muted. It is not saved.
    static void setVolumeMax(double volume);

    /// "low", "medium" or "high". Setting it does not apply it.
    static const std::string& quality();
    static void setQuality(std::string_view quality);
    static const std::string& currLanguage();
    static void setCurrLanguage(std::string_view language);
    static bool muted();
    static void setMuted(bool muted);
    static bool sounds();
    static void setSounds(bool allowed);
    static bool music();
    static void setMusic(bool allowed);
};

} // namespace thornvale
