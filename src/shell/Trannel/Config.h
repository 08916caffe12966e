#pragma once

#include <optional>
#include <string>

namespace thornvale {

class Value;

/// How the values of the remote configuration are read. The file is outside input: any key may be missing
/// or hold anything.
struct Config {
    /// On only for the text "true"; JSON's own true is off.
    static bool toSwitch(const Value& value);
    /// The leading integer of a number or a text, decimal or after "0x"; 0 without one. It saturates.
    static int toInteger(const Value& value);
    /// A text, or a number written as one.
    static std::optional<std::string> toText(const Value& value);
};

} // namespace thornvale
