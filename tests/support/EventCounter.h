#pragma once

#include "platform/events/Object.h"

namespace thornvale {

/// Counts the events of one name on one object.
class EventCounter : public Object {
public:
    void init(Object& source, EventName type) { source.listen(type, {this, &EventCounter::_hear}); }

    int count = 0;

private:
    void _hear() { ++count; }
};

} // namespace thornvale
