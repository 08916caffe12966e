/*
 * Runs each selected test case in a process of its own, so that a crash or leftover state in one
 * cannot reach another, and prints results in GoogleTest's style. runApart() has a child list the
 * cases and passes them to Run::all(), which keeps a limited number of children going and reports
 * each as it ends. A child is this same executable with a filter naming one case; for such a
 * filter runApart() returns nothing and leaves the case to its caller, which ends the recursion.
 */
#include "support/Apart.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace thornvale {

namespace {

using Clock = std::chrono::steady_clock;
using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

/// What a child writes, in a file without a name that no other child inherits.
File outputFile()
{
    File file(std::tmpfile(), std::fclose);
    if (!file)
        throw std::runtime_error("cannot make a file for a test's output");
    // The flag closes this descriptor in a started program. The copies that dup2 makes for
    // standard output and errors do not carry it, so the child can still write.
    fcntl(fileno(file.get()), F_SETFD, FD_CLOEXEC);
    return file;
}

std::string contents(std::FILE* file)
{
    // The child shares the file position with this process, so after its writing the position is
    // at the end.
    std::rewind(file);
    std::string all;
    char block[4096];
    while (const std::size_t read = std::fread(block, 1, sizeof block, file))
        all.append(block, read);
    return all;
}

/// This executable started afresh with the arguments and one more, its standard output and, if asked, its
/// errors going to the file. Minus one if it cannot be started.
pid_t start(std::vector<std::string> arguments, const std::string& last, std::FILE* output, bool errorsToo)
{
    // Placed last because GoogleTest lets a later flag override an earlier one, so a filter added
    // here beats one in the original arguments.
    arguments.push_back(last);
    std::vector<char*> pointers;
    // The pointers refer to the strings of this function's own copy, so the vector must not change
    // from here until the child is started.
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(output), STDOUT_FILENO);
    if (errorsToo)
        posix_spawn_file_actions_adddup2(&actions, fileno(output), STDERR_FILENO);
    pid_t child = -1;
    // The link names the running executable, whatever the current folder or the name it was called
    // by.
    if (posix_spawn(&child, "/proc/self/exe", &actions, nullptr, pointers.data(), environ) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

/// The full names of the cases that the arguments select, as a child lists them. A suite's line ends in a
/// full stop, its cases' lines are indented, and either may end in a comment that gives the parameter.
std::optional<std::vector<std::string>> selected(const std::vector<std::string>& arguments)
{
    const File output = outputFile();
    int status = 0;
    const pid_t child = start(arguments, "--gtest_list_tests", output.get(), false);
    // A listing that was killed or ended with an error is given up as a whole, since a partial
    // list would silently leave cases out.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::vector<std::string> names;
    std::istringstream lines(contents(output.get()));
    std::string suite;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t from = line.starts_with("  ") ? 2 : 0;
        // Takes the text up to the next space: "  Adds/0  # GetParam() = 4" has one at 8, so 8 - 2
        // = 6 characters give "Adds/0". Without a space the length is larger than the line, and
        // substr() stops at the end.
        const std::string name = line.substr(from, line.find(' ', from) - from);
        if (from > 0)
            names.push_back(suite + name);
        else
            suite = name;
    }
    return names;
}

std::string plural(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " test" : " tests");
}

void listBelow(const char* label, const std::vector<std::string>& names)
{
    if (names.empty())
        return;
    std::printf("[%s] %s, listed below:\n", label, plural(names.size()).c_str());
    for (const std::string& name : names)
        std::printf("[%s] %s\n", label, name.c_str());
}

// A running case. It owns its output file, which vanishes when the Child is destroyed, so the
// output has to be read before that.
struct Child {
    std::string name;
    File output;
    Clock::time_point start;
};

class Run {
public:
    explicit Run(const std::vector<std::string>& arguments) : _arguments(arguments) {}

    int all(const std::vector<std::string>& names)
    {
        const char* jobs = std::getenv("THORNVALE_TEST_JOBS");
        // The environment variable takes precedence over the number of processors. Text that is no
        // number reads as 0, and hardware_concurrency() may give 0 when it cannot tell; both
        // become 1, without which no child would be started.
        const std::size_t most =
            std::max(1, jobs ? std::atoi(jobs) : static_cast<int>(std::thread::hardware_concurrency()));
        std::printf("[==========] Running %s, each in a process of its own, %zu at a time.\n",
                    plural(names.size()).c_str(), most);
        std::fflush(stdout);
        // An inherited SIGCHLD that is ignored would leave no child to wait for.
        std::signal(SIGCHLD, SIG_DFL);
        const Clock::time_point begin = Clock::now();
        auto next = names.begin();
        // Fills the free places, then waits for one child to end. It goes on after the last start
        // until the running ones are done too.
        while (next != names.end() || !_running.empty()) {
            while (next != names.end() && _running.size() < most)
                _start(*next++);
            int status = 0;
            const pid_t child = waitpid(-1, &status, 0);
            // Extracting frees the place and keeps the Child alive through its report. A process
            // that is not in the map is passed over.
            if (auto ended = _running.extract(child))
                _report(ended.mapped(), status);
        }

        // Disabled cases are left out of this total and counted in a line of their own.
        std::printf("[==========] %s ran. (%lld ms total)\n",
                    plural(_passed + _skipped.size() + _failed.size()).c_str(), _milliseconds(begin));
        std::printf("[  PASSED  ] %s.\n", plural(_passed).c_str());
        listBelow("  SKIPPED ", _skipped);
        listBelow("  FAILED  ", _failed);
        if (!_failed.empty())
            std::printf("\n%2zu FAILED %s\n", _failed.size(), _failed.size() == 1 ? "TEST" : "TESTS");
        if (_disabled > 0)
            std::printf("\n  YOU HAVE %zu DISABLED %s\n\n", _disabled, _disabled == 1 ? "TEST" : "TESTS");
        return _failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    static long long _milliseconds(Clock::time_point since)
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
    }

    void _start(const std::string& name)
    {
        File output = outputFile();
        const Clock::time_point now = Clock::now();
        const pid_t child = start(_arguments, "--gtest_filter=" + name, output.get(), true);
        if (child < 0) {
            std::printf("[  FAILED  ] %s: cannot start a process for it: %s\n", name.c_str(),
                        std::strerror(errno));
            // A case that could not be started counts as failed, and the run goes on with the
            // others.
            _failed.push_back(name);
        } else {
            _running.emplace(child, Child{name, std::move(output), now});
        }
    }

    /// One line for the case, after the child's whole output if it failed. A case that was listed but that
    /// did not run is disabled.
    void _report(const Child& child, int status)
    {
        const std::string output = contents(child.output.get());
        const long long took = _milliseconds(child.start);
        const char* name = child.name.c_str();
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            if (output.find("[ RUN      ] " + child.name + "\n") == std::string::npos) {
                ++_disabled;
            } else if (output.find("[  SKIPPED ] " + child.name + " (") != std::string::npos) {
                std::printf("[  SKIPPED ] %s (%lld ms)\n", name, took);
                _skipped.push_back(child.name);
            } else {
                std::printf("[       OK ] %s (%lld ms)\n", name, took);
                ++_passed;
            }
        } else {
            // Written by length, so zero bytes in the output do not cut it short.
            std::fwrite(output.data(), 1, output.size(), stdout);
            if (WIFSIGNALED(status)) {
                const int signal = WTERMSIG(status);
                // The signal goes into the stored name, so the summary shows it as well.
                _failed.push_back(child.name + ", killed by SIG" + sigabbrev_np(signal));
                std::printf("[  FAILED  ] %s (%lld ms), killed by SIG%s (%s)\n", name, took,
                            sigabbrev_np(signal), strsignal(signal));
            } else {
                _failed.push_back(child.name);
                std::printf("[  FAILED  ] %s (%lld ms), exit status %d\n", name, took, WEXITSTATUS(status));
            }
        }
        // Shows progress at once even when standard output is a pipe or a file.
        std::fflush(stdout);
    }

    // A reference, so the arguments must outlive the Run.
    const std::vector<std::string>& _arguments;
    std::map<pid_t, Child> _running;
    std::size_t _passed = 0, _disabled = 0;
    std::vector<std::string> _skipped, _failed;
};

} // namespace

std::optional<int> runApart(const std::vector<std::string>& arguments)
{
    const std::string filter = GTEST_FLAG_GET(filter);
    // These characters have a meaning in a filter: wildcards, a separator and the start of
    // exclusions. A filter without them can match one full name at most.
    const bool oneName = !filter.empty() && filter.find_first_of("*?:-") == std::string::npos;
    // The child that selected() starts is caught by the first condition, since it must print the
    // list itself and not start another listing.
    if (GTEST_FLAG_GET(list_tests) || oneName)
        return std::nullopt;
    const std::optional<std::vector<std::string>> names = selected(arguments);
    if (!names) {
        std::printf("[  FAILED  ] The tests cannot be listed.\n");
        return EXIT_FAILURE;
    }
    // With one case or none there is nothing to keep apart, so no further process is started.
    if (names->size() <= 1)
        return std::nullopt;
    return Run(arguments).all(*names);
}

} // namespace thornvale
