/*
 * Queues web loads and moves them on from the frame loop, and passes page addresses to an opener.
 * `loadText` and `loadImage` only append to a shared list; `update` starts the downloads, polls
 * them and calls back. The list and the opener live in one static State.
 */
#include "platform/net/Net.h"

#include "platform/core/Log.h"
#include "platform/net/Download.h"
#include "platform/net/ImageDecoder.h"
#include "platform/net/Url.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include <algorithm>
#include <list>

namespace thornvale {
namespace {

using Body = std::optional<std::string>;

struct Load {
    std::string url;
    std::size_t limit = 0;
    std::function<void(const Body&)> done;
    // Null while the load waits for its turn.
    std::unique_ptr<Download> download = {};
};

struct State {
    std::list<Load> loads;
    Net::Opener opener;
};

State& state()
{
    static State instance;
    return instance;
}

} // namespace

void Net::loadText(std::string_view url, std::function<void(std::optional<std::string>)> done)
{
    state().loads.push_back({std::string(url), MAX_TEXT_BYTES, std::move(done)});
}

void Net::loadImage(std::string_view url, std::function<void(std::optional<Image>)> done)
{
    state().loads.push_back({std::string(url), MAX_IMAGE_BYTES, [done = std::move(done)](const Body& body) {
                                 // A failed load and an undecodable image both reach the callback
                                 // as nothing.
                                 done(body ? ImageDecoder::decode(*body, MAX_IMAGE_SIDE) : std::nullopt);
                             }});
}

void Net::update()
{
    std::list<Load>& loads = state().loads;
    // At most one load starts and one ends in a frame: setting up TLS and decoding an image take their time.
    const auto waiting = std::ranges::find_if(loads, [](const Load& load) { return !load.download; });
    if (waiting != loads.end())
        waiting->download = std::make_unique<Download>(waiting->url, waiting->limit);

    // Loads start from the front of the list, so the first one without a download ends the started
    // ones.
    for (auto load = loads.begin(); load != loads.end() && load->download; ++load) {
        if (load->download->poll()) {
            // Taken out of the list before its callback runs, so that the callback may queue new
            // loads and `pending` no longer counts this one. Returning afterwards also avoids the
            // erased iterator.
            const Load ended = std::move(*load);
            loads.erase(load);
            ended.done(ended.download->body());
            return;
        }
    }
}

std::size_t Net::pending()
{
    return state().loads.size();
}

void Net::openUrl(std::string_view url)
{
    const std::string address(url);
    // Checked before the opener is looked at, so no opener receives an address that does not
    // parse.
    if (!Url::parse(address))
        Log::warning("Not a web address, so not opened: " + address);
    else if (state().opener)
        state().opener(address);
    else
        Log::trace("No browser to open " + address);
}

void Net::useBrowser()
{
    setOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::warning("Cannot open " + url + ": " + SDL_GetError());
    });
}

void Net::setOpener(Opener opener)
{
    state().opener = std::move(opener);
}

} // namespace thornvale
