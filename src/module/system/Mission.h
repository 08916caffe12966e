#pragma once

#include "platform/events/Object.h"

#include <string_view>

namespace thornvale {

/// Counts one award event during the campaign runs of its zone, until it reaches its target.
class Mission : public Object {
public:
    void init(int zone, int index, std::string_view instruction, std::string_view award, int target);

    /// Missions count only in the runs at whose start this holds.
    static void setCondition(std::function<bool()> condition);

    const std::string& instruction() const { return _instructions; }
    int current() const { return _current; }
    /// The instruction with the count so far, if the target is above 1.
    std::string status() const;

private:
    void _start();
    void _stop();
    void _count();

    int _zone = 0;
    int _index = 0;
    std::string _instructions;
    EventName _event{""};
    int _target = 1;
    int _current = 0;
};

} // namespace thornvale
