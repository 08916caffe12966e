#pragma once

#include <stdexcept>

namespace thornvale {

/// The program cannot go on: a faulty or missing asset, no display. Only `main` catches it, to print
/// the message and exit with code 1.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace thornvale
