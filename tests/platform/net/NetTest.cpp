/*
 * Tests loading over HTTP, opening addresses and taking URLs apart. Loads run against a loopback
 * server whose replies can be cut short, left hanging or made endless. await() turns the callback
 * interface into a plain call by pumping Net::update() until a report comes; an empty optional
 * means the load failed.
 */
#include "platform/net/Net.h"

#include "platform/net/Url.h"
#include "support/LoopbackServer.h"
#include "support/PictureFiles.h"
#include "support/WarningLog.h"

#include <gmock/gmock.h>

#include <chrono>

namespace thornvale {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using Then = LoopbackServer::Then;

class NetLoads : public testing::Test {
protected:
    template <class Result>
    static std::optional<Result>
    await(void (*load)(std::string_view, std::function<void(std::optional<Result>)>), const std::string& url)
    {
        // A vector tells "no report yet" from a report of failure, which is itself an empty
        // optional. After 10,000 rounds, ten seconds or more, at(0) throws on the empty vector and
        // fails the test.
        std::vector<std::optional<Result>> reports;
        load(url, [&](std::optional<Result> result) { reports.push_back(std::move(result)); });
        EXPECT_TRUE(reports.empty()) << "reported inside the call: " << url;
        for (int i = 0; i < 10'000 && reports.empty(); ++i) {
            Net::update();
            std::this_thread::sleep_for(1ms);
        }
        return reports.at(0);
    }

    std::string redirect(const std::string& path, const std::string& target)
    {
        return server.serveRaw(path, "HTTP/1.1 302 Found\r\nLocation: " + target + "\r\n\r\n");
    }

    LoopbackServer server;
};

TEST_F(NetLoads, TextArrivesThroughARedirectionWhileAnotherLoadHangs)
{
    // Started first and never finished, so the text below must not wait for it; it is the one load
    // still pending at the end.
    Net::loadText(server.serveRaw("/hang", "HTTP/1.1 200 OK\r\n\r\nand", Then::hang),
                  [](auto) { ADD_FAILURE(); });

    EXPECT_EQ(await(Net::loadText, redirect("/old", server.serve("/new", "hello"))), "hello");
    EXPECT_EQ(Net::pending(), 1U);
}

TEST_F(NetLoads, BadAddressesAndBadAnswersFail)
{
    // LoopbackServer() is a temporary that is gone before the loop starts, so nothing answers at
    // its address. /circle redirects to itself, /large is one byte over the limit, and /truncated
    // promises 9 bytes but sends 4.
    const std::string failures[] = {
        "",
        "file:///etc/passwd",
        LoopbackServer().url("/refused"),
        server.url("/missing"),
        redirect("/toFile", "file:///etc/passwd"),
        redirect("/circle", server.url("/circle")),
        server.serve("/large", std::string(Net::MAX_TEXT_BYTES + 1, 'x')),
        server.serveRaw("/truncated", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"),
        server.serveRaw("/endlessBody", "HTTP/1.1 200 OK\r\n\r\n", Then::sendForever),
        server.serveRaw("/endlessHeaders", "HTTP/1.1 200 OK\r\n", Then::sendForever),
        server.serveRaw("/garbage", "\x01\x02 no HTTP at all"),
    };
    for (const std::string& url : failures)
        EXPECT_EQ(await(Net::loadText, url), std::nullopt) << url;
}

TEST_F(NetLoads, ImagesArrivePremultiplied)
{
    // Alpha 0x33 is 51 / 255, one fifth, so red 0xFF becomes 0x33 and blue 0x55 becomes 0x11.
    const Image png = await(Net::loadImage, server.serve("/png", pictureFile(3, 2, 0x33FF0055))).value();
    EXPECT_EQ(std::pair(png.width, png.height), std::pair(3, 2));
    EXPECT_THAT(png.pixels, Each(0x33330011U));

    const std::string jpeg = pictureFile(5, 9, 0xFFFFFFFF, PictureFormat::jpeg);
    EXPECT_EQ(await(Net::loadImage, server.serve("/jpeg", jpeg)).value().pixels,
              std::vector(45, 0xFFFFFFFFU));
}

TEST_F(NetLoads, OversizedAndFaultyImagesFail)
{
    const std::string files[] = {
        pictureFile(Net::MAX_IMAGE_SIDE + 1, 1, 0),
        pictureFile(1, Net::MAX_IMAGE_SIDE + 1, 0, PictureFormat::jpeg),
        pictureFile(8, 8, 0).substr(0, 40),
        "\xFF\xD8\xFF\xE0",
        "<svg width='9' height='9'/>",
    };
    for (const std::string& file : files)
        EXPECT_FALSE(await(Net::loadImage, server.serve("/image", file))) << &file - files;
}

TEST(Net, OpensWebAddressesOnly)
{
    const WarningLog warnings;
    std::vector<std::string> opened;
    // Collects addresses instead of opening them. The $(b) must come through unchanged, and the
    // five other addresses leave a warning each.
    Net::setOpener([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"https://example.org/?a=$(b)", "file:///bin/sh", "javascript:go()", "--help",
                            "example.org", "http://example.org/a b"})
        Net::openUrl(url);

    EXPECT_THAT(opened, ElementsAre("https://example.org/?a=$(b)"));
    EXPECT_EQ(warnings.lines.size(), 5U);
}

TEST(Url, IsNotFooledAboutItsDomain)
{
    // The domain has to be the whole host or follow a dot in it, whatever the case of its letters;
    // a name before @ or after # is not the host.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org", true},
        {"HTTPS://user@Api.Example.org:8443/client", true},
        {"https://notexample.org/", false},
        {"https://example.org.evil.test/", false},
        {"https://example.org@evil.test/", false},
        {"https://evil.test#.example.org", false},
        {"https://evil.test\\@example.org/", false},
    };
    // An address that does not parse becomes an empty Url, which must not count as being on the
    // domain.
    for (const auto& [address, onDomain] : cases)
        EXPECT_EQ(Url::parse(address).value_or(Url()).isOn("example.org"), onDomain) << address;
}

TEST(Url, EncodesAllButLettersDigitsAndTheSparedMarks)
{
    EXPECT_EQ(Url::encode("a.Z-9 &é/"), "a.Z-9%20%26%C3%A9%2F");
    // The second argument replaces the default spared marks, so the dot is encoded here.
    EXPECT_EQ(Url::encode("a/b.c", "/"), "a/b%2Ec");
}

} // namespace
} // namespace thornvale
