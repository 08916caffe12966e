#include "platform/library/Library.h"
#include "platform/store/Store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

/// Every test starts with the shipped symbols loaded and with empty stores of its own.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    std::string folder = std::filesystem::temp_directory_path() / "thornvale-test-XXXXXX";
    if (!mkdtemp(folder.data()))
        return EXIT_FAILURE;
    thornvale::Store::setFolder(folder);
    thornvale::Library::load();

    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(folder);
    return result;
}
