/*
 * Runs the game within this process and plays it from code. The constructor prepares the stores'
 * folder, the random seed and the library, then launches either the module or the phone shell
 * around it. step() advances the game frame by frame; input goes through the window if there is
 * one and straight to Input otherwise. The queries read the stage and the game's own managers,
 * which hold the state that start() and the grant methods change. Input is therefore followed by
 * step() before its effect is looked for.
 */
#include "playtest/Harness.h"

#include "kit/interfaces/Screen.h"
#include "kit/interfaces/buttons/ButtonMax.h"
#include "module/Entry.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/game/Arena.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/game/ScrollingManager.h"
#include "module/game/SequenceManager.h"
#include "module/game/Survival.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/Menu.h"
#include "module/interfaces/Screens.h"
#include "module/system/ArenaStats.h"
#include "module/system/ChallengesStats.h"
#include "module/system/Mission.h"
#include "module/system/Missions.h"
#include "module/system/ShopItems.h"
#include "module/system/Sounds.h"
#include "module/system/StarsManager.h"
#include "module/system/StatsManager.h"
#include "module/system/SurvivalStats.h"
#include "module/system/Upgrades.h"
#include "module/system/ZonesStats.h"
#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/FatalError.h"
#include "platform/core/Random.h"
#include "platform/host/Input.h"
#include "platform/host/Runtime.h"
#include "platform/host/Window.h"
#include "platform/library/Library.h"
#include "platform/phone/StandInAdNetwork.h"
#include "platform/phone/StandInVideoNetwork.h"
#include "platform/render/Renderer.h"
#include "platform/store/Store.h"
#include "platform/store/Value.h"
#include "platform/text/TextField.h"
#include "playtest/autopilot/Controls.h"
#include "shell/TrannelMain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ranges>
#include <thread>

namespace thornvale {
namespace {

/// Visits what can be seen, from the bottom up.
template <class Visit>
void forEachShown(Node& node, const Visit& visit)
{
    // A hidden node hides all that it contains, so its children are not visited either.
    if (!node.visible() || node.alpha() <= 0)
        return;
    visit(node);
    if (const Container* container = node.asContainer())
        for (const Ref<Node>& child : container->children())
            forEachShown(*child, visit);
}

bool answersTo(Node& node, std::string_view what)
{
    // The part after the first colon must equal the clip's `id`, and the part before it is matched
    // by the rules below: "Play:3" needs an id of "3" and a node that answers to "Play". A plain
    // name must therefore not hold a colon.
    const std::size_t colon = what.find(':');
    if (colon != what.npos) {
        const Clip* clip = node.as<Clip>();
        return clip && clip->parameter("id") == what.substr(colon + 1) &&
               answersTo(node, what.substr(0, colon));
    }
    // Any one match is enough, and each compares the whole text: the name, the class, a button's
    // title or symbol, or a text shown inside the node.
    bool found = node.name() == what || node.className() == what;
    if (auto* button = node.as<ButtonMax>())
        found = found || button->title() == what || button->graphic().symbol() == what;
    forEachShown(node, [&](Node& inner) {
        const TextField* field = inner.as<TextField>();
        found = found || (field && field->text() == what);
    });
    return found;
}

/// A place at which the pointer reaches the node, as near its middle as can be.
std::optional<Point> pointOn(Node& node)
{
    // Only the part on the stage is probed, so a button that is half outside can still be reached.
    const Rect bounds = node.stageBounds().intersected({0, 0, Stage::WIDTH, Stage::HEIGHT});
    // For a visible part 100 units wide at x 200, this tries x at 250, 230, 270, 210 and 290, each
    // with five heights.
    for (const double across : {0.5, 0.3, 0.7, 0.1, 0.9}) {
        for (const double down : {0.5, 0.3, 0.7, 0.1, 0.9}) {
            const Point point{bounds.x + bounds.width * across, bounds.y + bounds.height * down};
            // Something lying over the button may take the pointer at one point and not at
            // another, so each point is asked for its target. The node must be a container, which
            // shownButtons() ensures.
            if (!bounds.empty() && node.asContainer()->contains(Input::targetAt(point)))
                return point;
        }
    }
    return std::nullopt;
}

/// From the top down.
std::vector<Node*> shownButtons()
{
    // The walk goes from the bottom up, so inserting at the front puts the topmost first. The
    // pointers own nothing; use them before the next step() can change the tree.
    std::vector<Node*> buttons;
    forEachShown(Stage::instance(), [&buttons](Node& node) {
        if (node.parent() && node.asContainer() && node.hasListener(Event::CLICK))
            buttons.insert(buttons.begin(), &node);
    });
    return buttons;
}

Value listOf(const std::vector<std::string>& texts)
{
    return Value::List(texts.begin(), texts.end());
}

Value describe(Node& node)
{
    // Usual values are left out to keep the output short: a node without "visible" is visible, one
    // without "alpha" has 1, and one without "frame" has no more than a single frame. Hidden nodes
    // are described along with their children.
    Value::Map entry{{"class", node.className()}, {"x", node.x()}, {"y", node.y()}};
    if (!node.name().empty())
        entry["name"] = node.name();
    if (!node.visible())
        entry["visible"] = false;
    if (node.alpha() != 1)
        entry["alpha"] = node.alpha();
    if (const TextField* field = node.as<TextField>())
        entry["text"] = field->text();
    if (const Clip* clip = node.as<Clip>(); clip && clip->totalFrames() > 1)
        entry["frame"] = clip->currentFrame();
    if (const Container* container = node.asContainer()) {
        Value::List children;
        for (const Ref<Node>& child : container->children())
            children.push_back(describe(*child));
        entry["children"] = std::move(children);
    }
    return entry;
}

std::string_view fullScreenAd()
{
    // If both networks were showing something, the interstitial would be the one named.
    if (StandInAdNetwork::instance().showsInterstitial())
        return "interstitial";
    return StandInVideoNetwork::instance().showsVideo() ? "video" : "none";
}

/// The touch button that sends a key, while the shell shows it.
const Node* touchButtonOf(int code)
{
    constexpr std::pair<int, std::string_view> BUTTONS[] = {{37, "leftButton"},  {38, "upButton"},
                                                            {39, "rightButton"}, {40, "downButton"},
                                                            {88, "xButton"},     {90, "zButton"}};
    // A key without a row gives null, and key() then sends it as an ordinary key.
    for (const auto& [key, name] : BUTTONS)
        if (key == code)
            return Stage::instance().child<Container>("root16").find(name);
    return nullptr;
}

void startShell(Host::Kind device)
{
    // The device is set first, so that the shell already finds it when it launches.
    Host::identifyAs(device);
    const TrannelMain& shell = TrannelMain::launch();
    Runtime::step();
    // One frame is enough for the shell to leave its first frame; if it still stands there, the
    // game has not been loaded.
    if (shell.currentFrame() == 1)
        throw FatalError("the shell could not load the game");
}

} // namespace

Harness::Harness(Options options) : _options(std::move(options))
{
    if (_options.data.empty()) {
        // mkdtemp() replaces the X's in the string itself, so `folder` holds the real name
        // afterwards.
        std::string folder = std::filesystem::temp_directory_path() / "thornvale-play-XXXXXX";
        if (!mkdtemp(folder.data()))
            throw FatalError(folder + ": cannot be created");
        // _temporary is set only for a folder made here; the destructor goes by it and never
        // deletes one that the caller has given.
        _options.data = _temporary = folder;
    }
    // The folder and the seed come before the game starts, so that what it loads and draws at
    // random while starting already depends on them.
    Store::setFolder(_options.data);
    Random::seed(_options.seed);
    Library::load();
    if (_options.window)
        _window = std::make_unique<Window>();
    if (_options.shell)
        startShell(*_options.shell);
    else
        startModule(Stage::instance());
    // The pace counts from here, so that the time spent loading is not taken for a delay.
    _due = std::chrono::steady_clock::now();
}

Harness::~Harness()
{
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!_temporary.empty())
        std::filesystem::remove_all(_temporary, ignored);
}

void Harness::step(int frames)
{
    using Time = std::chrono::steady_clock;
    constexpr Time::duration FRAME = std::chrono::nanoseconds(1'000'000'000 / Clock::FRAME_RATE);
    for (; frames > 0; --frames) {
        // Events are pumped before the frame runs, so that input sent since the last step takes
        // part in it.
        if (_window && !_window->pumpEvents())
            throw FatalError("the window has been closed");
        Runtime::step();
        // Called before the frame is drawn in the window, and skipped while no function is set.
        if (afterFrame)
            afterFrame();
        if (_window) {
            _window->draw();
            // Late frames are not caught up: every frame is shown, only the pace slips.
            _due = std::max(_due + FRAME, Time::now() - FRAME);
            // With frames of 25 ms, one due at 1025 that is ready at 1100 gets 1075 as its time.
            // That is past, so there is no wait, and the next frame is measured from 1075 instead
            // of hurrying after the lost time.
            std::this_thread::sleep_until(_due);
        }
    }
}

void Harness::key(int code, bool down)
{
    // A touch button comes first, even with a window. It is pressed at its own place, and the same
    // code goes with the press and the release so that they belong together.
    if (const Node* button = _options.byTouch ? touchButtonOf(code) : nullptr)
        (down ? Input::touchDown : Input::touchUp)(code, {button->x(), button->y()});
    else if (_window)
        _window->sendKey(code, down);
    else
        (down ? Input::keyDown : Input::keyUp)(code);
}

// Afterwards _window is null, so step() neither draws nor waits and all input goes straight to
// Input.
void Harness::forgetWindow()
{
    // Closing it would close the original's connection to the window system too.
    static_cast<void>(_window.release());
}

void Harness::pointer(Point place)
{
    // With a window, the move is an event that step() picks up before its next frame; the same
    // holds for the button, the leaving and the focus below.
    _window ? _window->sendPointer(place) : Input::mouseMove(place);
}

void Harness::button(bool down)
{
    if (_window)
        _window->sendButton(down);
    else
        (down ? Input::mouseDown : Input::mouseUp)();
}

void Harness::leave()
{
    _window ? _window->sendLeave() : Input::mouseLeave();
}

void Harness::focus(bool gained)
{
    _window ? _window->sendFocus(gained) : Input::setFocus(gained);
}

void Harness::press(int code, int frames)
{
    // The release follows the last of the frames, so the game runs without the key only from the
    // next step() on. With `frames` at 0 no frame runs between press and release.
    key(code, true);
    step(frames);
    key(code, false);
}

bool Harness::click(std::string_view what)
{
    // A match that is wholly covered or off the stage gives no point, and the search goes on to
    // the next button below it.
    for (Node* candidate : shownButtons()) {
        if (const std::optional<Point> point =
                answersTo(*candidate, what) ? pointOn(*candidate) : std::nullopt) {
            // No frame is run here: true means that the click was sent, and the caller must step
            // to see what it does.
            pointer(*point);
            button(true);
            button(false);
            return true;
        }
    }
    return false;
}

std::vector<Point> Harness::buttons() const
{
    std::vector<Point> places;
    // Buttons that no probed point reaches are left out, so the list can be shorter than what is
    // shown. It runs from the top down.
    for (Node* button : shownButtons())
        if (const std::optional<Point> point = pointOn(*button))
            places.push_back(*point);
    return places;
}

void Harness::start(Mode mode, int number)
{
    Game& game = Main::game();
    // A scene that is still there is ended before another begins.
    if (game.hasScene())
        game.end();
    Sounds::stopMusics();
    // Zone and challenge are set in every mode, with 0 clearing what an earlier run left:
    // challenge 5 runs with zone 0. records() relies on this to tell the kinds of run apart.
    SequenceManager::setZone(mode == Mode::zone ? number : 0);
    Challenge::setCurrent(mode == Mode::challenge ? number : 0);
    if (mode == Mode::arena)
        Arena::setCurrent(number);

    switch (mode) {
    case Mode::zone: return game.start();
    case Mode::challenge: return game.startChallenge();
    case Mode::arena: return game.startArena();
    case Mode::survival: return game.startSurvival();
    }
}

void Harness::learnSkillsOf(int zone)
{
    // Zones count from 0, so zone 2 takes the first three entries. Entries that name no known
    // skill are passed over rather than added.
    for (const std::string_view skill : Prowler::NEW_SKILL_ZONE | std::views::take(zone + 1))
        if (const auto known = Prowler::skills().find(std::string(skill)); known != Prowler::skills().end())
            known->second = true;
}

void Harness::grantProgress(int zones)
{
    // With 0 nothing is changed, not even the purse.
    if (zones == 0)
        return;
    // Each round opens the zone after it and the next round marks that one as played: 2 leaves
    // zones 0 to 2 played and zone 3 open.
    for (int zone = 0; zone <= zones; ++zone) {
        ZonesStats::setStatus(zone, Status::PLAYED);
        ZonesStats::setStatus(zone + 1, Status::OPEN);
    }
    // lastZone() is asked only now, after the loop has set the zones' statuses.
    Menu::setPathState(ZonesStats::lastZone());
    Menu::setHasSelectedKeys(true);
    learnSkillsOf(ZonesStats::lastZone());
    // Two zones give 1500 * 2 * 2 = 6000 glimons and 12 stars. These replace the totals instead of
    // adding to them.
    GlimonsManager::setTotal(1500 * zones * zones);
    StarsManager::setTotal(6 * zones);
    // Only a player who has cleared every zone gets survival, the arenas and the challenges; both
    // of the latter count from 1.
    if (zones == ZonesStats::NB_ZONE) {
        SurvivalStats::unlock();
        for (int arena = 1; arena <= ArenaStats::NB_ARENA; ++arena)
            ArenaStats::setStatus(arena, Status::OPEN);
        for (int challenge = 1; challenge <= 16; ++challenge)
            ChallengesStats::setStatus(challenge, Status::OPEN);
    }
}

void Harness::buyEverything()
{
    for (const auto& upgrade : Upgrades::data())
        Upgrades::setLevel(upgrade.first, Upgrades::getMax(upgrade.first));
    // Marked as bought directly, so no price is taken from the purse.
    for (auto& item : ShopItems::data())
        item.second.bought = true;
}

std::vector<std::string> Harness::screens() const
{
    std::vector<std::string> names;
    for (const auto& [name, screen] : Screens::all())
        if (screen.onStage())
            names.emplace_back(name);
    return names;
}

bool Harness::shows(std::string_view screen) const
{
    // The name must be the one under which the screen is registered, in full.
    return std::ranges::count(screens(), screen) > 0;
}

std::vector<std::string> Harness::texts() const
{
    std::vector<std::string> found;
    // Texts in hidden parts are left out. The others come from the bottom up, and a text shown
    // twice is listed twice.
    forEachShown(Stage::instance(), [&found](Node& node) {
        if (const TextField* field = node.as<TextField>(); field && !field->text().empty())
            found.push_back(field->text());
    });
    return found;
}

bool Harness::showsText(std::string_view text) const
{
    // Compares whole texts: a part of a longer one does not count.
    return std::ranges::count(texts(), text) > 0;
}

std::string Harness::state() const
{
    const Game& game = Main::game();
    // The hero is read only while there is a scene; without one the entry is still written, with
    // an empty value.
    Value hero;
    if (game.hasScene()) {
        const Prowler& prowler = game.prowler();
        hero = Value::Map{
            {"x", prowler.x()}, {"y", prowler.y()}, {"move", prowler.moveLabel()}, {"dead", prowler.dead()}};
    }
    Value::Map state{
        {"frame", Clock::frame()},
        {"screens", listOf(screens())},
        {"texts", listOf(texts())},
        {"sounds", listOf(Audio::playing())},
        {"objects", Object::liveObjects()},
        {"running", game.running()},
        {"paused", game.gamePaused()},
        {"zone", SequenceManager::zone()},
        {"speed", ScrollingManager::speed()},
        {"distance", ScrollingManager::distance()},
        {"armor", HudManager::nbArmor()},
        {"bank", GlimonsManager::total()},
        {"stars", StarsManager::total()},
        {"hero", hero},
    };
    // These keys appear only with the phone shell, so a reader must not expect them in every line.
    if (_options.shell) {
        state["frameRate"] = Stage::instance().frameRate;
        state["volume"] = Audio::volume();
        state["ad"] = fullScreenAd();
    }
    return Value(state).toJson();
}

std::string Harness::records() const
{
    const Game& game = Main::game();
    Value::Map records{
        {"frame", Clock::frame()},
        {"dead", game.hasScene() && game.prowler().dead()},
        {"over", Controls::runIsOver()},
        {"distance", ScrollingManager::distance()},
        {"hits", StatsManager::game().get("nbHitTaken")},
        {"glimons", GlimonsManager::gameTotal()},
    };
    // A challenge is recognised first. Otherwise a zone above 0 outside survival adds its
    // prisoners and missions, while other runs keep to the common entries.
    if (const int zone = SequenceManager::zone(); Challenge::running()) {
        records.insert(
            {{"got", Challenge::got()}, {"miss", Challenge::miss()}, {"score", Challenge::score()}});
    } else if (!Survival::running() && zone > 0) {
        Value::List prisoners, missions;
        // A zone has three of each. "DONE " goes before the status of a mission that is already
        // complete.
        for (int index = 0; index < 3; ++index) {
            prisoners.emplace_back(ZonesStats::isFree(index));
            missions.emplace_back((ZonesStats::isComplete(zone, index) ? "DONE " : "") +
                                  Missions::get(zone, index).status());
        }
        records.insert({{"prisoners", prisoners}, {"missions", missions}});
    }
    Value::List chunks;
    // Each entry is the chunk's class and how far the hero is past its origin: with the hero at x
    // 350 and the chunk at -120 it ends in "@470". A negative number means that the hero has not
    // reached it yet. Without a scene the list is empty.
    if (game.hasScene())
        for (const Ref<Node>& chunk : game.sequences().children())
            chunks.emplace_back(chunk->className() + "@" +
                                std::to_string(std::lround(game.prowler().x() - chunk->x())));
    records["chunks"] = chunks;
    return Value(records).toJson();
}

std::string Harness::tree() const
{
    return describe(Stage::instance()).toJson();
}

void Harness::shot(const std::filesystem::path& file) const
{
    // With a window its own picture is saved and the `scale` option plays no part; without one the
    // stage is rendered anew at that scale.
    if (Image picture = _window ? _window->picture() : Renderer(_options.scale).picture();
        !Renderer::savePng(picture, file))
        throw FatalError(file.string() + ": cannot be written");
}

} // namespace thornvale
