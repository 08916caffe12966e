/*
 * Checks that bad settings make the reader throw with file and line, and that a failed module load
 * returns a null entry with an error text.
 */
#include "platform/core/FatalError.h"
#include "platform/core/Paths.h"
#include "platform/host/AppSettings.h"
#include "platform/host/ModuleLoader.h"
#include "platform/net/Url.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace thornvale {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(AppSettings, TheShippedLinksCanBeOpened)
{
    const AppSettings& settings = AppSettings::current();
    for (const std::string& url : {settings.sharePageUrl, settings.developerPageUrl, settings.productPageUrl})
        EXPECT_TRUE(Url::parse(url)) << url;
}

TEST(AppSettings, AFaultIsReportedWithFileAndLine)
{
    const ScratchFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"configUrl\": \"\",\n}", "settings.json:3: not well-formed"},
        {"{\n\"configUlr\": \"\"}", "settings.json:2: unknown setting \"configUlr\""},
        {"{\n\n\"configUrl\": 4}", "settings.json:3: \"configUrl\" is not a text"},
        {"{}", "\"portalDomain\" is missing"},
    };
    for (const auto& [text, message] : cases) {
        const auto file = folder.write("settings.json", text);
        EXPECT_THAT([&] { AppSettings::read(file); }, ThrowsMessage<FatalError>(HasSubstr(message)));
    }
}

TEST(ModuleLoader, AFailureGivesThePathAndTheReason)
{
    const ModuleLoader::Result result = ModuleLoader::load("Assets/absent", "entry");

    EXPECT_EQ(result.entry, nullptr);
    // The loader adds the application folder and .so; whatever reason follows is left open.
    EXPECT_THAT(result.error,
                testing::StartsWith((Paths::application() / "Assets/absent.so: cannot open").string()));
}

} // namespace
} // namespace thornvale
