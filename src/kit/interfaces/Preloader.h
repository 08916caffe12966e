#pragma once

#include "platform/display/Clip.h"
#include "platform/display/LoaderInfo.h"

namespace thornvale {

/// The load screen. Its drawing has `domain`, `waitForApi` and `bar`; it sends Event::COMPLETE once.
class Preloader : public Clip {
public:
    void init();

    /// Shows the preloader and follows that load.
    void setLoaderInfo(LoaderInfo& loaderInfo);

private:
    void _progress();
    void _complete();

    Ref<LoaderInfo> _loaderInfo;
    double _fullScale = 1;
};

} // namespace thornvale
