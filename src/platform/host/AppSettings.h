#pragma once

#include <filesystem>
#include <string>

namespace thornvale {

/// What a publisher may change without a rebuild: the texts of `assets/settings.json`, under the same names.
struct AppSettings {
    /// The second-level domain of the web game portal, and the default address of its client.
    std::string portalDomain;
    std::string portalClientUrl;

    /// The social network's share page, without a query: the caller adds "?u=" and the link.
    std::string sharePageUrl;
    /// The `utm_medium` of campaign links.
    std::string campaignMedium;
    /// The app store's page of the developer, and its product page, which takes "?id=" and a bundle id.
    std::string developerPageUrl;
    std::string productPageUrl;

    /// The remote configuration of the phone edition. An empty address counts as a failed request.
    std::string configUrl;
    std::string configUrlIos;

    /// The advertisement ids that hold without a remote configuration, and the network's test units.
    std::string videoGameId;
    std::string adAppId;
    std::string interstitialUnit;
    std::string testBannerUnitAndroid;
    std::string testInterstitialUnitAndroid;
    std::string testBannerUnit;
    std::string testInterstitialUnit;

    /// The settings in force, read on first use. Tests and tools assign to their fields.
    static AppSettings& current();
    /// A missing or faulty file, a missing key and an unknown one are each a `FatalError`.
    static AppSettings read(const std::filesystem::path& file);
};

} // namespace thornvale
