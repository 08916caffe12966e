#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

class Value;
struct Image;

/// One icon of the more-games panel: a picture over a caption, which opens the game's page in the store.
class MoreGameIcon : public Clip {
public:
    void init(int side);
    /// False, and the icon stays empty, when the entry lacks its `icon` or its `name`.
    bool show(const Value& entry);

private:
    void _setImage(Image image);
    void _open();

    std::string _bundleID;
};

} // namespace thornvale
