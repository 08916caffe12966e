#pragma once

#include "platform/display/Container.h"
#include "platform/display/LoaderInfo.h"

namespace thornvale {

/// Loads a module and holds its root clip, knowing none of its types.
class Loader : public Container {
public:
    /// Loads the module `name` in the next frame, then completes `info`. A failure is logged.
    void load(std::string name);
    LoaderInfo& info() { return *_info; }
    Node& content() const { return childAt(0); }

private:
    void _loadNow();

    std::string _module;
    Ref<LoaderInfo> _info = make<LoaderInfo>();
};

} // namespace thornvale
