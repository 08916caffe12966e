/*
 * Shows one load as a stretched bar, a percentage and a frame of the bar's clip, then sends its
 * own COMPLETE when the load ends. `init` must come first, as it notes the bar's drawn width scale
 * as the full one.
 */
#include "kit/interfaces/Preloader.h"

#include "kit/utils/Maths.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace thornvale {

void Preloader::init()
{
    Clip::init();
    setVisible(false);
    _fullScale = child<Clip>("bar").child("progressBar").scaleX();
}

void Preloader::setLoaderInfo(LoaderInfo& loaderInfo)
{
    setVisible(true);
    setAlpha(1);
    _loaderInfo = ref(&loaderInfo);
    loaderInfo.listen(Event::PROGRESS, {this, &Preloader::_progress});
    loaderInfo.listen(Event::COMPLETE, {this, &Preloader::_complete});
    // Shows what is loaded already, without waiting for the next PROGRESS.
    _progress();
}

void Preloader::_progress()
{
    const int percent = Maths::getPercent(_loaderInfo->bytesTotal, _loaderInfo->bytesLoaded);
    Clip& bar = child<Clip>("bar");
    bar.child("progressBar").setScaleX(percent / 100.0 * _fullScale);
    bar.child<TextField>("percentageText").setText(std::to_string(percent) + "%");
    // Frames count from 1, so 0 percent is raised to frame 1; 50 percent of 40 frames gives frame
    // 20.
    bar.stopAt(std::max<int>(1, std::lround(percent * bar.totalFrames() / 100.0)));
}

void Preloader::_complete()
{
    _loaderInfo->unlisten(Event::PROGRESS, {this, &Preloader::_progress});
    _loaderInfo->unlisten(Event::COMPLETE, {this, &Preloader::_complete});
    send(Event::COMPLETE);
}

} // namespace thornvale
