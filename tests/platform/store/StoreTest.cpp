/*
 * Exercises the store against real files: what survives a restart, what happens to damaged files
 * and refused writes, and what a process killed in the middle of a save leaves behind. Most tests
 * share a fixture that owns a scratch folder and a log of warnings. They change values, flush,
 * then compare the raw bytes on disk or reopen the store through restart(). The last test stands
 * apart: it forks children that save to the same folder as the parent, which then reads what they
 * left.
 */
#include "platform/store/Store.h"

#include "platform/core/Files.h"
#include "support/ScratchFolder.h"
#include "support/WarningLog.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace thornvale {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Makes writes fail part-way, as a full disk does; permissions would not stop root.
class FullDisk {
public:
    FullDisk()
    {
        // Passing the file size limit raises this signal, which ends the process by default. Once
        // it is ignored, the write returns an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit drops, to 4 bytes. The hard limit stays, so that the destructor may
        // raise the soft one again without privileges.
        const rlimit tiny{4, _before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

class StoreFiles : public testing::Test {
protected:
    // Setting the folder again drops what was held in memory, so the next read comes from disk.
    // References taken before stay usable.
    Store& restart()
    {
        Store::setFolder(folder.path());
        return Store::open("game/zone");
    }

    std::string onDisk(const std::string& suffix = "") const
    {
        // A missing file reads as "no file", which keeps it apart from an empty one.
        return Files::read(folder.path() / ("game/zone.json" + suffix)).value_or("no file");
    }

    // Counts whatever lies in the folder, so a forgotten temporary file shows up too.
    auto fileCount() const { return std::distance(fs::directory_iterator(folder.path() / "game"), {}); }

    ScratchFolder folder;
    WarningLog warnings;
};

TEST_F(StoreFiles, OnlyFlushedValuesSurviveARestartAndClearingEmptiesTheFile)
{
    Store& store = restart();
    store.set("status", Value::List{nullptr, 2});
    EXPECT_TRUE(store.flush());
    store.set("unsaved", true);

    EXPECT_EQ(onDisk(), "{\"status\":[null,2]}\n");
    EXPECT_EQ(restart().get("status")[1].asInt(), 2);
    // The old reference sees the reloaded content, without the value that was never flushed.
    EXPECT_FALSE(store.has("unsaved"));

    store.clear();
    // No flush comes between clear() and the restart, so clear() itself must have emptied the
    // file.
    EXPECT_FALSE(restart().has("status"));
    EXPECT_THAT(warnings.lines, ElementsAre());
}

TEST(Store, TheDefaultFolderFollowsTheXdgRules)
{
    ::setenv("HOME", "/home/ada", 1);
    ::setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Store::defaultFolder(), "/data/thornvale");
    ::setenv("XDG_DATA_HOME", "", 1);
    // An empty variable counts as an unset one, and the path under HOME is taken.
    EXPECT_EQ(Store::defaultFolder(), "/home/ada/.local/share/thornvale");
}

TEST_F(StoreFiles, EveryUnreadableFileIsKeptAndTheStoreStartsEmpty)
{
    // A truncated object, an empty file, bytes that are no text, and sound JSON whose root is not
    // an object. The explicit length keeps the leading NUL, where a C string would end.
    const std::vector<std::string> damaged = {R"({"bank": 12)", "", std::string("\0\xFF\x01", 3), "[1]"};
    for (const std::string& bytes : damaged) {
        warnings.lines.clear();
        folder.write("game/zone.json", bytes);

        EXPECT_TRUE(restart().flush());
        EXPECT_EQ(onDisk(), "{}\n");
        EXPECT_EQ(onDisk(".damaged"), bytes);
        EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("zone.json.damaged")));
    }
    // The newest copy takes the plain ".damaged" name, while the first of the four has moved to
    // ".damaged.1" and stayed there.
    EXPECT_EQ(onDisk(".damaged.1"), damaged.front());
}

TEST_F(StoreFiles, AFileWithABadValueIsKeptAsItWasReadAndOnlyOnce)
{
    const std::string original = R"({"bank": "lots", "stars": 4})";
    folder.write("game/zone.json", original);
    restart().keepDamagedCopy();

    Store& store = restart();
    store.set("bank", 0);
    store.flush();
    // By now the file holds the new value. A second copy made here would add a third file or
    // replace the original text.
    store.keepDamagedCopy();

    EXPECT_EQ(onDisk(), "{\"bank\":0,\"stars\":4}\n");
    EXPECT_EQ(onDisk(".damaged"), original);
    EXPECT_EQ(fileCount(), 2);
}

TEST_F(StoreFiles, ADamagedFileThatCannotBeKeptIsNotOverwritten)
{
    folder.write("game/zone.json", R"({"bank": "lots"})");
    // A link that points to itself cannot be opened, even by root, so no copy can be made under
    // this name.
    fs::create_symlink("zone.json.damaged", folder.path() / "game/zone.json.damaged");
    Store& store = restart();
    store.keepDamagedCopy();
    store.set("bank", 0);

    EXPECT_FALSE(store.flush());
    EXPECT_EQ(onDisk(), R"({"bank": "lots"})");
}

TEST_F(StoreFiles, ARefusedWriteLeavesTheOldFileWholeAndIsMadeGoodByTheNextFlush)
{
    Store& store = restart();
    store.set("bank", 1);
    store.flush();
    store.set("bank", 2);

    // The temporary lives until the end of the whole expression, so the flush runs under the
    // limit, which is lifted right after it.
    const bool written = (FullDisk(), store.flush());
    EXPECT_FALSE(written);
    EXPECT_EQ(onDisk(), "{\"bank\":1}\n");
    EXPECT_EQ(fileCount(), 1);
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("zone.json")));

    // The refused value is still waiting to be saved, although nothing has set it again.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(onDisk(), "{\"bank\":2}\n");
}

TEST_F(StoreFiles, AFolderThatCannotBeMadeRefusesTheWrite)
{
    folder.write("game", "a file in the folder's place");

    EXPECT_FALSE(restart().flush());
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("Cannot save")));
}

} // namespace
} // namespace thornvale

TEST(StoreUnderFire, AProcessKilledWhileItSavesLeavesAWholeFile)
{
    using thornvale::Store;
    Store& store = Store::open("busy");
    store.set("count", 0);
    // The bulk makes each save long enough for a kill to fall in the middle of it.
    store.set("ballast", std::string(50'000, 'x'));
    ASSERT_TRUE(store.flush());

    constexpr int ROUNDS = 40;
    for (int round = 0; round < ROUNDS; ++round) {
        const pid_t saver = fork();
        // Only the child, for which fork() gave 0, enters this loop, and it stays there until it
        // is killed.
        for (int count = 1; saver == 0; ++count) {
            store.set("count", count);
            store.flush();
        }
        // A busy disk may finish no save in so short a time, so the last round waits for one.
        for (int wait = 0; round == ROUNDS - 1 && wait < 1000 && store.get("count").asInt() == 0; ++wait) {
            usleep(10'000);
            Store::setFolder(Store::folder());
        }
        // The delay grows from 0.5 ms in round 0 to 14.93 ms in round 39, so the kills fall at
        // different points of a save.
        usleep(500 + 370 * round);
        kill(saver, SIGKILL);
        // The child must be gone before the file is read again, or it could still be writing.
        waitpid(saver, nullptr, 0);

        Store::setFolder(Store::folder());
        ASSERT_TRUE(store.get("count").isInt()) << round;
        ASSERT_EQ(store.get("ballast").asText().size(), 50'000U) << round;
    }
    EXPECT_GT(store.get("count").asInt(), 0);
}
