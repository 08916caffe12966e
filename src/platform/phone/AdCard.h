#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

/// A stand-in's full-screen advertisement: it covers the app until it is closed.
class AdCard : public Clip {
public:
    /// Shows the card. `closed` is called between frames, once it has gone.
    void init(Callback closed);
    void close();
    bool isOpen() const { return parent() != nullptr; }

private:
    Callback _closed;
};

} // namespace thornvale
