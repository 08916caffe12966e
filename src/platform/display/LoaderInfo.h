#pragma once

#include "platform/events/Object.h"

namespace thornvale {

/// How far the load of a module has come. Sends Event::PROGRESS and, once, Event::COMPLETE.
class LoaderInfo : public Object {
public:
    double bytesLoaded = 0;
    double bytesTotal = 0;

    void progress(double loaded, double total)
    {
        bytesLoaded = loaded;
        bytesTotal = total;
        send(Event::PROGRESS);
    }

    void complete()
    {
        progress(1, 1);
        send(Event::COMPLETE);
    }
};

} // namespace thornvale
