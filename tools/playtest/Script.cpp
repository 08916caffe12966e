/*
 * Runs a playtest script against the harness, one command a line. runScript cuts each line into
 * Words, finds the first word in COMMANDS and calls its function, which takes its own arguments
 * from the same Words in order. What is left over afterwards is an error, so a command must read
 * all that belongs to it. Errors in a line leave as a ScriptError that carries its number, and the
 * commands before it have already taken effect.
 */
#include "playtest/Script.h"

#include "module/Main.h"
#include "module/game/Game.h"
#include "module/game/SequenceManager.h"
#include "module/game/Survival.h"
#include "platform/core/FatalError.h"
#include "platform/host/Input.h"
#include "platform/library/Parameters.h"
#include "playtest/Harness.h"
#include "playtest/Monkey.h"
#include "playtest/autopilot/Autopilot.h"

#include <algorithm>
#include <climits>
#include <sstream>

namespace thornvale {
namespace {

/// The words of one line, taken from left to right.
class Words {
public:
    Words(const std::string& line, int number) : _stream(line), _number(number) {}

    // Skipping the blanks first makes trailing spaces count as the end of the line.
    bool more() { return (_stream >> std::ws).peek() != EOF; }

    std::string word()
    {
        std::string text;
        if (!(_stream >> text))
            fail("an argument is missing");
        return text;
    }

    // Runs of blanks shrink to one space, so "a   b" gives "a b". At least one word is required.
    std::string rest()
    {
        std::string text = word();
        while (more())
            text += " " + word();
        return text;
    }

    // The type comes from the bounds, both inclusive: number(0, 255) reads an int, number(-1e6,
    // 1e6) a double.
    template <class Number>
    Number number(Number least, Number most)
    {
        const std::string text = word();
        Number value{};
        if (!parseValue(text, value) || value < least || value > most)
            fail("\"" + text + "\" is not a number in range");
        return value;
    }

    // Braces fix the order of evaluation, so x is read before y.
    Point point() { return {number(-1e6, 1e6), number(-1e6, 1e6)}; }

    /// The index of the next word among those allowed.
    std::size_t choice(std::initializer_list<std::string_view> allowed)
    {
        const std::string text = word();
        const auto found = std::ranges::find(allowed, text);
        if (found == allowed.end())
            fail("\"" + text + "\" is not expected here");
        return found - allowed.begin();
    }

    [[noreturn]] void fail(const std::string& problem) const
    {
        throw ScriptError("line " + std::to_string(_number) + ": " + problem);
    }

private:
    std::istringstream _stream;
    int _number;
};

struct Command {
    std::string_view name;
    void (*run)(Harness& game, Words& words, std::ostream& output);
};

void key(Harness& game, Words& words, std::ostream&)
{
    // The code needs a statement of its own: the arguments of one call may be evaluated in any
    // order, which could swap the words.
    const int code = words.number(0, 255);
    game.key(code, words.choice({"down", "up"}) == 0);
}

void mouse(Harness& game, Words& words, std::ostream&)
{
    // The pointer moves first, so that a button change happens at the new place.
    game.pointer(words.point());
    if (words.more())
        game.button(words.choice({"down", "up"}) == 0);
}

void touch(Harness&, Words& words, std::ostream&)
{
    constexpr void (*PHASES[])(int, Point) = {Input::touchDown, Input::touchMove, Input::touchUp};
    const int id = words.number(0, INT_MAX);
    const Point position = words.point();
    // The words must stay in the order of PHASES, whose index they give.
    PHASES[words.choice({"down", "move", "up"})](id, position);
}

void click(Harness& game, Words& words, std::ostream&)
{
    if (const std::string what = words.rest(); !game.click(what))
        words.fail("no button \"" + what + "\" can be reached");
}

void start(Harness& game, Words& words, std::ostream&)
{
    using enum Harness::Mode;
    // The index is cast straight to the mode, so the words must follow the order of Harness::Mode.
    switch (static_cast<Harness::Mode>(words.choice({"zone", "challenge", "arena", "survival"}))) {
    case zone: return game.start(zone, words.number(0, 10));
    case challenge: return game.start(challenge, words.number(1, 16));
    case arena: return game.start(arena, words.number(1, 5));
    case survival: return game.start(survival);
    }
}

void meetBoss(Harness&, Words& words, std::ostream&)
{
    if (!Main::game().running() || Survival::running() || !SequenceManager::hasBoss())
        words.fail("no run is going in a zone with a boss");
    SequenceManager::stop();
    Main::game().sequences().removeChildren();
    SequenceManager::createBoss();
}

void pilot(Harness& game, Words& words, std::ostream&)
{
    const int frames = words.number(0, INT_MAX);
    const std::optional<Goal> goal = Goal::parse(words.more() ? words.word() : "survive");
    if (!goal)
        words.fail("unknown goal");
    // Words are checked before the state of the game, so a misspelt goal is reported even when no
    // run is going.
    if (!Main::game().running())
        words.fail("no run is going");
    // Zone 0 has no row in the autopilot's mission table, which is indexed by zone - 1.
    const bool hasMissions = !Survival::running() && SequenceManager::zone() > 0;
    if (!hasMissions && (goal->kind == Goal::Kind::mission || goal->kind == Goal::Kind::prisoners))
        words.fail("this goal needs a campaign zone");
    autopilot(game, frames, *goal);
}

void monkeyAround(Harness& game, Words& words, std::ostream&)
{
    if (!monkey(game, words.number(0, INT_MAX)))
        words.fail("no way on from " + game.state());
}

void upgrade(Harness& game, Words&, std::ostream&)
{
    game.buyEverything();
}

constexpr Command COMMANDS[] = {
    {"step", [](Harness& game, Words& words, std::ostream&) { game.step(words.number(0, INT_MAX)); }},
    {"key", key},
    {"mouse", mouse},
    {"touch", touch},
    {"focus",
     [](Harness& game, Words& words, std::ostream&) {
         game.focus(words.choice({"lost", "gained"}) == 1);
     }},
    {"click", click},
    {"start", start},
    {"boss", meetBoss},
    {"autopilot", pilot},
    {"monkey", monkeyAround},
    {"progress", [](Harness& game, Words& words, std::ostream&) { game.grantProgress(words.number(0, 10)); }},
    {"upgrades", upgrade},
    {"records", [](Harness& game, Words&, std::ostream& output) { output << game.records() << std::endl; }},
    {"skills", [](Harness& game, Words& words, std::ostream&) { game.learnSkillsOf(words.number(0, 10)); }},
    {"shot",
     [](Harness& game, Words& words, std::ostream&) {
         try {
             game.shot(words.rest());
         } catch (const FatalError& error) {
             // Thrown again as a ScriptError, the failure gains the number of its line.
             words.fail(error.what());
         }
     }},
    {"tree", [](Harness& game, Words&, std::ostream& output) { output << game.tree() << std::endl; }},
    {"state", [](Harness& game, Words&, std::ostream& output) { output << game.state() << std::endl; }},
};

} // namespace

void runScript(Harness& game, std::istream& script, std::ostream& output)
{
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Without a '#', find gives npos and the whole line is kept. Blank and comment lines are
        // counted too, so the numbers match the script.
        Words words(line.substr(0, line.find('#')), ++number);
        if (!words.more())
            continue;
        const std::string name = words.word();
        const auto command = std::ranges::find(COMMANDS, name, &Command::name);
        if (command == std::end(COMMANDS))
            words.fail("unknown command \"" + name + "\"");
        command->run(game, words, output);
        // The command has already run when surplus words are found: "step 5 6" steps five frames,
        // then fails.
        if (words.more())
            words.fail("too many arguments");
    }
}

} // namespace thornvale
