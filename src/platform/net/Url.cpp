/*
 * Takes web addresses apart with libcurl's parser and percent-encodes text.
 */
#include "platform/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace thornvale {
namespace {

std::string lowerCasePart(CURLU* url, CURLUPart part)
{
    char* raw = nullptr;
    curl_url_get(url, part, &raw, 0);
    std::string text = raw ? raw : "";
    // libcurl allocates the text, so it has to be freed here once copied. A part that the address
    // lacks leaves `raw` null and gives an empty string.
    curl_free(raw);
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return text;
}

} // namespace

std::optional<Url> Url::parse(std::string_view address)
{
    // Browsers and libcurl disagree on what blanks and backslashes mean.
    if (std::ranges::any_of(address, [](unsigned char byte) { return byte <= ' ' || byte == '\\'; }))
        return std::nullopt;

    // The handle is owned from here on, so the early returns below free it too.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    if (curl_url_set(parts.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK)
        return std::nullopt;

    Url url{lowerCasePart(parts.get(), CURLUPART_SCHEME), lowerCasePart(parts.get(), CURLUPART_HOST)};
    if (url.scheme != "http" && url.scheme != "https")
        return std::nullopt;
    return url;
}

std::string Url::encode(std::string_view text, std::string_view spared)
{
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : text) {
        const bool plain = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                           (letter >= '0' && letter <= '9') || spared.find(letter) != std::string_view::npos;
        // A plain `char` may be negative, which would index outside HEX. As an unsigned byte, 0xC3
        // gives 12 and 3, hence "%C3".
        const auto byte = static_cast<unsigned char>(letter);
        if (plain)
            encoded += letter;
        else
            encoded += {'%', HEX[byte / 16], HEX[byte % 16]};
    }
    return encoded;
}

bool Url::isOn(std::string_view domain) const
{
    return host == domain || host.ends_with('.' + std::string(domain));
}

} // namespace thornvale
