/*
 * Looks up texts by id in the table of the current language, which it asks of Settings on every
 * call, so a language change shows at the next lookup. An unknown language gives the text "null"
 * and a warning, a missing id an empty string and no warning.
 */
#include "kit/system/TextLanguage.h"

#include "platform/core/Log.h"

#include <map>

namespace thornvale {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

/// Null for a language that the game does not know.
Table* tableOf(std::string_view language)
{
    static Table english;
    static Table french;
    return language == TextLanguage::EN ? &english : language == TextLanguage::FR ? &french : nullptr;
}

} // namespace

void TextLanguage::addTextEN(std::string_view id, std::string_view text)
{
    if (!tableOf(EN)->emplace(id, text).second)
        Log::warning("TextLanguage / addTextEn / In '_en' the id : " + std::string(id) + " already exists.");
}

std::string TextLanguage::getText(std::string_view id)
{
    const Table* table = tableOf(Settings::currLanguage());
    if (!table) {
        Log::warning("\"getText\" is used before a language has been defined.");
        return "null";
    }
    const auto found = table->find(id);
    return found == table->end() ? "" : found->second;
}

std::string TextLanguage::textOrId(std::string_view id)
{
    // An id registered with an empty text comes back as the id too.
    const std::string text = getText(id);
    return text.empty() ? std::string(id) : text;
}

} // namespace thornvale
