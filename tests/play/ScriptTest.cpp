/*
 * Feeds short scripts to runScript() against a Harness and checks what it writes or the
 * ScriptError it throws. run() wraps the script in a stream and returns the output.
 */
#include "playtest/Script.h"
#include "playtest/Harness.h"

#include <gmock/gmock.h>

#include <sstream>

namespace thornvale {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

std::string run(Harness& game, const std::string& script)
{
    std::istringstream input(script);
    std::ostringstream output;
    runScript(game, input, output);
    return output.str();
}

TEST(Script, CarriesOutItsLinesInTurn)
{
    Harness game;
    // The comment and the blank line are passed over, so the frame count of 3 comes from the one
    // step command.
    EXPECT_THAT(run(game, "# the title\nstep 3\n\nstate\n"), HasSubstr("\"frame\":3,"));
}

TEST(Script, ABadOrImpossibleLineIsNamedByItsNumber)
{
    const std::pair<const char*, const char*> cases[] = {
        {"step 1\nfly 3\n", "line 2: unknown command \"fly\""},
        {"step -1\n", "line 1: \"-1\" is not a number"},
        {"step 1 2\n", "line 1: too many arguments"},
        {"key 37 sideways\n", "line 1: \"sideways\" is not expected here"},
        {"start zone\n", "line 1: an argument is missing"},
        {"step 1\n# a comment\nclick NOBODY\n", "line 3: no button \"NOBODY\""},
        {"boss\n", "line 1: no run is going in a zone with a boss"},
        {"shot /nonexistent/folder/shot.png\n", "line 1: /nonexistent/folder/shot.png: cannot be written"},
    };
    Harness game;
    for (const auto& [script, message] : cases)
        EXPECT_THAT([&] { run(game, script); }, ThrowsMessage<ScriptError>(StartsWith(message))) << script;
}

} // namespace
} // namespace thornvale
