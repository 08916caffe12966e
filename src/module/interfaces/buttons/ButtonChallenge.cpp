/*
 * Ties a padlocked button to the challenge records. A click stores the challenge and zone 0, then
 * opens the entry screen instead of starting the run.
 */
#include "module/interfaces/buttons/ButtonChallenge.h"

#include "module/game/Challenge.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/Menu.h"
#include "module/interfaces/TextIds.h"
#include "module/system/ChallengesStats.h"
#include "platform/text/TextField.h"

namespace thornvale {

bool ButtonChallenge::_tryUnlock()
{
    return ChallengesStats::tryUnlock(id);
}

void ButtonChallenge::_update()
{
    const int status = ChallengesStats::status().at(id);
    _showStage(status, TextIds::challengeTitle(id));
    // The score field is fetched with find, which can come back empty, because only some buttons
    // have one.
    ChallengesStats::display(ChallengesStats::stars(), id, child<Clip>("stars"),
                             find<TextField>("bestScore"));
    // Frame 2 is kept for a challenge that is done; locked and open ones share frame 1.
    child<Clip>("frame").stopAt(status == Status::DONE ? 2 : 1);
}

void ButtonChallenge::_click(const Event& event)
{
    ButtonPadlocked::_click(event);
    Challenge::setCurrent(id);
    SequenceManager::setZone(0);
    Menu::openEnterChallenge();
}

} // namespace thornvale
