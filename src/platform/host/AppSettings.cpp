/*
 * Fills a settings struct from `settings.json` and refuses a file that does not match it exactly.
 * `current` calls `read` on first use and then hands out that one mutable instance. `read` parses
 * the text, copies each value through the `FIELDS` table, and then goes through the table again to
 * find keys that are absent.
 */
#include "platform/host/AppSettings.h"

#include "platform/core/FatalError.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace thornvale {
namespace {

struct Field {
    std::string_view key;
    std::string AppSettings::*member;
};

// This table decides which keys are accepted and which are required, so a new text needs a member
// in the struct, an entry here and a key in the file.
constexpr Field FIELDS[] = {
    {"portalDomain", &AppSettings::portalDomain},
    {"portalClientUrl", &AppSettings::portalClientUrl},
    {"sharePageUrl", &AppSettings::sharePageUrl},
    {"campaignMedium", &AppSettings::campaignMedium},
    {"developerPageUrl", &AppSettings::developerPageUrl},
    {"productPageUrl", &AppSettings::productPageUrl},
    {"configUrl", &AppSettings::configUrl},
    {"configUrlIos", &AppSettings::configUrlIos},
    {"videoGameId", &AppSettings::videoGameId},
    {"adAppId", &AppSettings::adAppId},
    {"interstitialUnit", &AppSettings::interstitialUnit},
    {"testBannerUnitAndroid", &AppSettings::testBannerUnitAndroid},
    {"testInterstitialUnitAndroid", &AppSettings::testInterstitialUnitAndroid},
    {"testBannerUnit", &AppSettings::testBannerUnit},
    {"testInterstitialUnit", &AppSettings::testInterstitialUnit},
};

} // namespace

AppSettings& AppSettings::current()
{
    // If `read` throws, the static stays uninitialised and the next call reads the file again.
    static AppSettings instance = read(Paths::assets() / "settings.json");
    return instance;
}

AppSettings AppSettings::read(const std::filesystem::path& file)
{
    const std::optional<std::string> text = Files::read(file);
    if (!text)
        throw FatalError(file.string() + ": cannot be read");
    const auto faultAt = [&](std::size_t offset, const std::string& message) {
        const auto line = 1 + std::ranges::count(std::string_view(*text).substr(0, offset), '\n');
        return FatalError(file.string() + ":" + std::to_string(line) + ": " + message);
    };

    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1, the offset from 0.
        throw faultAt(error.byte - 1, "not well-formed JSON");
    } catch (const nlohmann::json::out_of_range&) {
        // Thrown during parsing for a number too large for a double, such as 1e999.
        throw faultAt(0, "holds a number, and settings are texts");
    }

    AppSettings settings;
    for (const auto& item : json.items()) {
        const std::string quoted = '"' + item.key() + '"';
        const Field* field = std::ranges::find(FIELDS, item.key(), &Field::key);
        if (field == std::end(FIELDS))
            throw faultAt(text->find(quoted), "unknown setting " + quoted);
        if (!item.value().is_string())
            throw faultAt(text->find(quoted), quoted + " is not a text");
        settings.*field->member = item.value().get<std::string>();
    }
    for (const Field& field : FIELDS)
        if (!json.contains(field.key))
            throw faultAt(0, "the setting \"" + std::string(field.key) + "\" is missing");
    return settings;
}

} // namespace thornvale
