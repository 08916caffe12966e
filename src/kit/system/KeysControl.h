#pragma once

#include <optional>
#include <string>

namespace thornvale {

class Node;

/// Which keys a control may be bound to, and how each is shown.
class KeysControl {
public:
    static bool isValide(int code);
    /// Empty for an arrow or an invalid key. A key cap `graph` is widened from `scaleGraph` for a long name.
    static std::string getKeyName(int code, bool upperCase, Node* graph = nullptr, double scaleGraph = 1);
    /// For an arrow key, the turn of an arrow drawn pointing up.
    static std::optional<double> arrowRotation(int code);
};

} // namespace thornvale
