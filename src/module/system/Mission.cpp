/*
 * Turns award events into mission progress, one run at a time. init waits for GAME_START; _start
 * then swaps that listener for one on GAME_STOP and, if the run qualifies, also listens for the
 * award, which _count tallies. _stop undoes this and waits for the next start. The condition is
 * shared by the missions and tested only at the start, so a change during a run takes effect at
 * the next.
 */
#include "module/system/Mission.h"

#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "module/Main.h"
#include "module/game/Game.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/Menu.h"
#include "module/system/ZonesStats.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace thornvale {

namespace {

std::function<bool()>& condition()
{
    // Until setCondition replaces it, the condition holds for every run.
    static std::function<bool()> predicate = [] { return true; };
    return predicate;
}

} // namespace

void Mission::init(int zone, int index, std::string_view instruction, std::string_view award, int target)
{
    _zone = zone;
    _index = index;
    _instructions = instruction;
    _event = award;
    _target = target;
    Global::stage().listen(SystemEvent::GAME_START, {this, &Mission::_start});
}

void Mission::setCondition(std::function<bool()> predicate)
{
    condition() = std::move(predicate);
}

std::string Mission::status() const
{
    if (_target <= 1)
        return _instructions;
    return _instructions + " (" + std::to_string(_current) + " / " + std::to_string(_target) + ")";
}

void Mission::_start()
{
    if (condition()() && SequenceManager::zone() == _zone) {
        if (ZonesStats::isComplete(_zone, _index)) {
            _current = _target;
        } else {
            // A continued run carries on with the earlier count; a fresh one starts again from 0.
            const bool continued = Main::game().continueCredit() != Game::CONTINUE_CREDITS;
            if (!continued)
                _current = 0;
            Global::stage().listen(_event, {this, &Mission::_count});
        }
    }
    Global::stage().unlisten(SystemEvent::GAME_START, {this, &Mission::_start});
    Global::stage().listen(SystemEvent::GAME_STOP, {this, &Mission::_stop});
}

void Mission::_stop()
{
    Global::stage().unlisten(_event, {this, &Mission::_count});
    Global::stage().unlisten(SystemEvent::GAME_STOP, {this, &Mission::_stop});
    Global::stage().listen(SystemEvent::GAME_START, {this, &Mission::_start});
}

void Mission::_count()
{
    _current = std::min(_current + 1, _target);
    // With a target of 3, two awards return here and the third completes the mission.
    if (_current < _target)
        return;
    Log::trace(" >>> EARNED : " + _instructions);
    ZonesStats::completeMission(_index);
    // Further awards in this run must not complete the mission again.
    Global::stage().unlisten(_event, {this, &Mission::_count});
    Menu::displayNewMission(*this);
    Global::stage().send(SystemEvent::MISSION_COMPLETE);
}

} // namespace thornvale
