#pragma once

#include "kit/system/Settings.h"

namespace thornvale {

/// The texts of the interface by id, one table to a language.
class TextLanguage {
public:
    static constexpr std::string_view EN = Settings::EN;
    static constexpr std::string_view FR = Settings::FR;

    /// An id keeps its first text.
    static void addTextEN(std::string_view id, std::string_view text);
    /// Empty when the id has no text in the current language.
    static std::string getText(std::string_view id);
    /// The text of the id, or else the id itself, which lets literal texts pass as ids.
    static std::string textOrId(std::string_view id);
};

} // namespace thornvale
