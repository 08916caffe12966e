/*
 * Shows a clip on the stage, after pausing a game that is running, and calls back once the clip
 * reports its end. create() keeps the clip, the callback and the skip button in one shared record,
 * which _end() empties whether the clip played through or was skipped. A frame listener watches
 * for the closing part, only to take the skip button away. Boss fights come through here twice,
 * with the boss and then the loot created by the callbacks.
 */
#include "module/game/CutsceneManager.h"

#include "kit/animations/AnimationEvent.h"
#include "kit/effects/BlackScreen.h"
#include "kit/interfaces/buttons/ButtonMax.h"
#include "kit/system/Global.h"
#include "module/Main.h"
#include "module/characters/Hand.h"
#include "module/game/Game.h"
#include "module/game/SequenceManager.h"
#include "module/game/Zones.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/Screens.h"
#include "module/system/Sounds.h"
#include "platform/core/Log.h"
#include "platform/library/Library.h"
#include "platform/tween/Tween.h"

#include <utility>

namespace thornvale {

namespace {

constexpr std::string_view CLOSING = "closing";
/// The skip button goes quicker than the picture fades.
constexpr int CLOSING_FADE = 10;

struct Cutscene {
    Ref<Clip> clip;
    Callback onEnd;
    Ref<ButtonMax> skipButton;
};

Cutscene& current()
{
    static Cutscene cutscene;
    return cutscene;
}

void destroySkipButton()
{
    // The member is emptied before destroy() runs, so a repeated call finds no button and does
    // nothing.
    if (const Ref<ButtonMax> button = std::exchange(current().skipButton, nullptr))
        button->destroy();
}

const Zone::BossFight& bossFight()
{
    return Zones::find(SequenceManager::zone())->fight;
}

} // namespace

void CutsceneManager::create(std::string_view symbol, Callback onEnd)
{
    Hand::setHasFlower(false);
    HudManager::setNbArmor(0);
    if (Game& game = Main::game(); game.running()) {
        // A pop-up closed during the boss's approach has lifted the streamer's lock.
        game.setPauseLocked(true);
        game.pause(false);
    }
    if (symbol != "Outro")
        Sounds::playAmbienceForest();

    current().onEnd = std::move(onEnd);
    current().clip = thornvale::create(symbol);
    Clip& clip = *current().clip;
    // Added during the pause, the clip stops itself: it is started afterwards.
    Global::stage().addChild(clip);
    clip.play();
    make<BlackScreen>(0, 12);
    clip.listen(AnimationEvent::COMPLETE, &CutsceneManager::_end);

    // Assigning over an older button would drop the reference without calling its destroy().
    destroySkipButton();
    current().skipButton = make<ButtonMax>("ButtonSkip", clip, "", 777, 582, &CutsceneManager::_skip);
    tween(*current().skipButton, frames(60)).fromTo(Prop::alpha, 0, 1).ease(Ease::quintIn).delay(60);
    // In a clip without this label the watcher would find nothing and run on every frame until the
    // end.
    if (clip.hasLabel(CLOSING))
        Frames::listen(&CutsceneManager::_watchClosing);
}

void CutsceneManager::startIntroBoss()
{
    create(bossFight().intro, SequenceManager::createBoss);
}

void CutsceneManager::startOutroBoss()
{
    Screens::victory().hide();
    create(bossFight().outro, SequenceManager::createLoot);
}

bool CutsceneManager::playing()
{
    return current().clip && current().clip->onStage();
}

void CutsceneManager::_skip()
{
    current().clip->stopAt("skip");
    destroySkipButton();
}

void CutsceneManager::_watchClosing()
{
    const Cutscene& scene = current();
    // With no clip left, the code falls through and the watcher removes itself.
    if (scene.clip && scene.clip->currentLabel() != CLOSING)
        return;
    Frames::unlisten(&CutsceneManager::_watchClosing);
    if (scene.skipButton) {
        scene.skipButton->mouseEnabled = false;
        // The entrance fade begins after 60 frames and lasts another 60, so a short clip can reach
        // its closing part first. Overwriting at once keeps the two tweens from pulling alpha both
        // ways.
        tween(*scene.skipButton, frames(CLOSING_FADE))
            .to(Prop::alpha, 0)
            .ease(Ease::quadOut)
            .overwrite(Tween::Overwrite::atOnce);
    }
}

void CutsceneManager::_end()
{
    Frames::unlisten(&CutsceneManager::_watchClosing);
    destroySkipButton();
    // The record is emptied before the callback runs, because the callback may start another
    // cutscene and fill it again. The local copy also keeps the clip alive while it is taken down.
    const Cutscene ended = std::exchange(current(), {});
    Log::trace(ended.clip->className());
    ended.clip->unlisten(AnimationEvent::COMPLETE, &CutsceneManager::_end);
    ended.clip->stop();
    ended.clip->remove();
    Sounds::stopCutscenes();
    if (ended.onEnd)
        ended.onEnd();
}

} // namespace thornvale
