/*
 * Runs one HTTP request through libcurl without blocking. The constructor sets a transfer up only
 * for an address that parses, and the caller then repeats `poll` until it returns true. Only a
 * complete answer with a 2xx status becomes the body; other endings are traced and leave it empty.
 */
#include "platform/net/Download.h"

#include "platform/core/Log.h"
#include "platform/net/Url.h"

#include <curl/curl.h>

namespace thornvale {
namespace {

constexpr std::size_t MAX_HEADER_BYTES = 64 << 10;
constexpr long MAX_REDIRECTIONS = 5;

struct BoundedBuffer {
    std::size_t limit = 0;
    std::string bytes = {};

    /// Taking fewer bytes than were offered makes libcurl fail the transfer.
    static std::size_t append(char* data, std::size_t, std::size_t size, void* user)
    {
        BoundedBuffer& buffer = *static_cast<BoundedBuffer*>(user);
        // `bytes` never outgrows `limit`, so the subtraction cannot wrap. With a limit of 10 and 8
        // bytes held, a piece of 3 is refused whole.
        if (size > buffer.limit - buffer.bytes.size())
            return 0;
        buffer.bytes.append(data, size);
        return size;
    }
};

} // namespace

// libcurl holds the addresses of both buffers, so a Transfer must not be moved while it runs.
struct Download::Transfer {
    std::string url;
    BoundedBuffer content;
    BoundedBuffer headers{MAX_HEADER_BYTES};
    // The first easy handle sets libcurl up, so a run that loads nothing never pays for that.
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();

    Transfer(std::string_view address, std::size_t limit) : url(address), content{limit}
    {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTIONS);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Abandoning a transfer would otherwise wait for its name look-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, BoundedBuffer::append);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &content);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, BoundedBuffer::append);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &headers);
        curl_multi_add_handle(multi, easy);
    }

    ~Transfer()
    {
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }
};

Download::Download(std::string_view url, std::size_t limit)
{
    if (Url::parse(url))
        _transfer = std::make_unique<Transfer>(url, limit);
}

Download::~Download() = default;

bool Download::poll()
{
    // True at once for an address that did not parse, and again on every call after the end.
    if (!_transfer)
        return true;

    int count = 0;
    curl_multi_perform(_transfer->multi, &count);
    if (count > 0)
        return false;

    const CURLMsg* message = curl_multi_info_read(_transfer->multi, &count);
    // The result is copied out because the message does not outlive the handles. An end without a
    // message counts as a failure.
    const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
    long status = 0;
    curl_easy_getinfo(_transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    // Any status from 200 to 299 passes. An empty answer then gives an empty string, which differs
    // from no body.
    if (result == CURLE_OK && status / 100 == 2)
        _body = std::move(_transfer->content.bytes);
    else
        Log::trace("Cannot load " + _transfer->url + ": " +
                   (result == CURLE_OK ? "status " + std::to_string(status) : curl_easy_strerror(result)));
    _transfer.reset();
    return true;
}

} // namespace thornvale
