#pragma once

#include <iosfwd>
#include <stdexcept>

namespace thornvale {

class Harness;

/// A command that is malformed or cannot be carried out; the message begins with its line number.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Carries out one command a line (docs/tools.md); what they print goes to `output`.
void runScript(Harness& game, std::istream& script, std::ostream& output);

} // namespace thornvale
