#include "platform/core/Paths.h"
#include "platform/library/Library.h"
#include "platform/store/Store.h"
#include "playtest/autopilot/Autopilot.h"
#include "support/Apart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

/// The plain build records the autopilot's moves, and the sanitized one plays them again.
class Tapes : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override
    {
        using namespace thornvale;
        std::string name = std::string(test.test_suite_name()) + "." + test.name();
        std::ranges::replace(name, '/', '.');
        const std::filesystem::path recorded = THORNVALE_RECORDED_TAPES;
        const std::filesystem::path folder =
            recorded.empty() ? Paths::application().parent_path() / "tapes" : recorded;
        std::filesystem::create_directories(folder);
        useTape(recorded.empty() ? Tape::record : Tape::replay, folder / name);
    }
};

} // namespace

/// Every test starts in a fresh process, with the shipped symbols loaded and with empty stores of its own.
int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest leaves in place what it does not know, and answers it itself with its help.
    if (argc == 1)
        if (const std::optional<int> result = thornvale::runApart(arguments))
            return *result;
    testing::UnitTest::GetInstance()->listeners().Append(new Tapes);

    std::string folder = std::filesystem::temp_directory_path() / "thornvale-test-XXXXXX";
    if (!mkdtemp(folder.data()))
        return EXIT_FAILURE;
    thornvale::Store::setFolder(folder);
    thornvale::Library::load();

    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(folder);
    return result;
}
