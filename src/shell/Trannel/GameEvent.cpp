/*
 * Passes five stage events on to the shell layer: two switch the touch controls and refresh the
 * banner, three go straight to the ad manager.
 */
#include "shell/Trannel/GameEvent.h"

#include "platform/display/Stage.h"
#include "shell/Trannel/AdMgr.h"
#include "shell/TrannelMain.h"

namespace thornvale {

void GameEvent::init(Stage& stage, TrannelMain& content)
{
    _content = &content;
    stage.listen(SHOW_CONTROL, {this, &GameEvent::_showControl});
    stage.listen(HIDE_CONTROL, {this, &GameEvent::_hideControl});
    stage.listen(SHOW_INTER, {this, &GameEvent::_showInter});
    stage.listen(SHOW_BANNER, {this, &GameEvent::_showBanner});
    stage.listen(HIDE_BANNER, {this, &GameEvent::_hideBanner});
}

void GameEvent::_showControl()
{
    _content->showControls();
    _showBanner();
}

void GameEvent::_hideControl()
{
    _content->hideControls();
    _showBanner();
}

void GameEvent::_showInter()
{
    // The manager is asked for at every event because the layer creates it late, after the
    // configuration request, or not at all; while it is null the event has no effect.
    if (AdMgr* ads = _content->adMgr())
        ads->showInterstitial();
}

void GameEvent::_showBanner()
{
    if (AdMgr* ads = _content->adMgr())
        ads->showBanner();
}

void GameEvent::_hideBanner()
{
    if (AdMgr* ads = _content->adMgr())
        ads->hideBanner();
}

} // namespace thornvale
