#pragma once

#include <optional>
#include <string>
#include <vector>

namespace thornvale {

/// Runs each case that GoogleTest selects in a fresh start of this executable, since the game's state is
/// class-level and one case would leave it to the next, and reports on each as it ends. Up to
/// `THORNVALE_TEST_JOBS` cases run at once, by default as many as there are processors. Call it after
/// `InitGoogleTest`, with all the arguments from before. Nothing when the cases are to run in this process
/// instead: for a listing, and for a filter that selects one case, as each child's does and ctest's.
std::optional<int> runApart(const std::vector<std::string>& arguments);

} // namespace thornvale
