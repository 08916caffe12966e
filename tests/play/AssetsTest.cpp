/*
 * Checks that the game's assets are complete and usable, and that names used by the sources exist
 * in them. Some tests search the source text with regular expressions, others walk the catalogue
 * or ask the game's tables, and each name found is then looked up in the library or the texts.
 * Further tests draw the shapes, run the clips through their frames and listen to the sounds
 * through a loopback mixer. The helpers for sound work on interleaved stereo samples and give
 * levels in decibels.
 */
#include "kit/interfaces/KeyInputComp.h"
#include "kit/system/TextLanguage.h"
#include "module/characters/enemies/Boss.h"
#include "module/game/Challenge.h"
#include "module/interactiveBoxes/EnemyBox.h"
#include "module/interfaces/TextIds.h"
#include "module/system/ArenaStats.h"
#include "module/system/ChallengesStats.h"
#include "module/system/ShopItems.h"
#include "module/system/StatsManager.h"
#include "module/system/Upgrades.h"
#include "platform/audio/Audio.h"
#include "platform/core/Paths.h"
#include "platform/library/Catalog.h"
#include "platform/render/Renderer.h"
#include "support/Fixtures.h"
#include "support/Player.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <span>

using namespace thornvale;

namespace {

using Assets = Player;

/// The first group of each match of `pattern` in the game's sources.
std::set<std::string> askedFor(const std::string& pattern)
{
    // Matching goes line by line, so a name is found only on the same line as its call. The
    // platform code is left out, and lines without a quote are skipped before the slower
    // expression runs.
    const std::regex expression(pattern);
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(THORNVALE_SOURCES)) {
        if (entry.path().extension() != ".cpp" ||
            entry.path().string().find("/platform/") != std::string::npos)
            continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);)
            if (line.find('"') != std::string::npos)
                for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end;
                     ++match)
                    found.insert((*match)[1]);
    }
    return found;
}

/// The class of what a placement puts down, or else its symbol's name.
std::string kindOf(const Placement& placement)
{
    // Null when the placement puts down something other than a clip, which then has an empty kind.
    const ClipDef* placed = placement.clip();
    return !placed ? "" : placed->className.empty() ? placed->name : placed->className;
}

/// The values that the screens give to `parameter` of the elements of class `kind`.
std::vector<std::string> placed(std::string_view kind, std::string_view parameter)
{
    // Goes through the placements of all clips, and keeps duplicates.
    std::vector<std::string> values;
    for (const ClipDef& clip : Catalog::instance().clips())
        for (const Placement& placement : clip.placements)
            if (kindOf(placement) == kind)
                for (const auto& [name, value] : placement.parameters)
                    if (name == parameter)
                        values.push_back(value);
    return values;
}

/// The sounds that the game loops: effects with a `loop` line, and scores with a `%%render loop` line.
std::set<std::string> loopedSounds()
{
    // The scores and effects lie beside the source folder, not in the folder of finished sounds
    // that the test plays.
    const std::filesystem::path assets = std::filesystem::path(THORNVALE_SOURCES).parent_path() / "assets";
    std::set<std::string> looped;
    // The space at the end of each mark keeps longer words that begin alike from counting. The
    // file's stem then serves as the symbol's name.
    for (const auto& [folder, mark] : {std::pair{"effects", "loop "}, std::pair{"music", "%%render loop "}})
        for (const auto& entry : std::filesystem::directory_iterator(assets / folder)) {
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);)
                if (line.starts_with(mark))
                    looped.insert(entry.path().stem().string());
        }
    return looped;
}

/// The next `ms` milliseconds of the loopback mix, fed as often as the game feeds it.
std::vector<float> listen(double ms)
{
    // A tenth of a second. A request for 250 ms is rendered as 100, 100 and 50 ms, with an update
    // after each part.
    constexpr int PART = Audio::LOOPBACK_RATE / 10;
    std::vector<float> mix;
    for (int frames = static_cast<int>(ms * Audio::LOOPBACK_RATE / 1000); frames > 0; frames -= PART) {
        const std::vector<float> part = Audio::render(std::min(frames, PART));
        mix.insert(mix.end(), part.begin(), part.end());
        Audio::update();
    }
    return mix;
}

double decibels(double level)
{
    // The floor turns silence into -180 dB, where the logarithm of 0 would be minus infinity.
    return 20 * std::log10(std::max(level, 1e-9));
}

double peakOf(std::span<const float> samples)
{
    // The search compares magnitudes but returns the sample itself, which may be negative, hence
    // the outer abs. An empty range has no maximum and counts as silence.
    return decibels(
        samples.empty() ? 0 : std::abs(std::ranges::max(samples, {}, [](float s) { return std::abs(s); })));
}

double rmsOf(std::span<const float> samples)
{
    // Sums in double, since many small squares would lose precision in float. The range must hold
    // at least one sample, as its size is the divisor.
    double energy = 0;
    for (const float sample : samples)
        energy += double{sample} * sample;
    return decibels(std::sqrt(energy / static_cast<double>(samples.size())));
}

/// The largest step between neighbouring stereo frames of `mix` in [from, to).
double largestStep(const std::vector<float>& mix, std::size_t from, std::size_t to)
{
    double step = 0;
    // Starts at frame 1 at the earliest, because each frame is compared with the one before it.
    // Left and right lie at 2 * frame and 2 * frame + 1, and each side is compared only with
    // itself.
    for (std::size_t frame = std::max<std::size_t>(from, 1); frame < to && 2 * frame + 1 < mix.size();
         ++frame)
        for (std::size_t side = 0; side < 2; ++side)
            step = std::max(step, double{std::abs(mix[2 * frame + side] - mix[2 * (frame - 1) + side])});
    return step;
}

} // namespace

TEST_F(Assets, EveryShapeDrawsSomethingAndEverySoundLoads)
{
    for (const ShapeDef* shape : Catalog::instance().shapes()) {
        // Fits the longer side into 48 pixels and never enlarges: a shape 96 wide is halved, one
        // 24 wide keeps its size.
        const double scale = std::min(48 / std::max(shape->bounds.width, shape->bounds.height), 1.0);
        Image image{48, 48, std::vector<std::uint32_t>(std::size_t{48} * 48)};
        // The offset brings the top left corner of the shape's bounds to pixel 0, 0, wherever its
        // own origin lies.
        Renderer(scale).draw(*create(shape->name), Renderer::targetOf(image),
                             {-shape->bounds.x * scale, -shape->bounds.y * scale});
        // The image starts out as zeros, so a pixel above 0 proves that something was drawn.
        EXPECT_GT(std::ranges::max(image.pixels), 0U) << shape->origin.text();
    }
    Audio::loadAll();
}

/// Through the real mixer: every sound is heard and stops without a click, and a loop runs from its end into
/// its start, as a resumed piece does, with no jump and no drop.
TEST(SoundAssets, AreHeardEndInSilenceAndLoopWithoutASeam)
{
    Audio::useLoopback();
    const std::set<std::string> looped = loopedSounds();
    // Without this, a failed search for loops would send every sound down the other branch and
    // leave the seams unheard.
    ASSERT_FALSE(looped.empty());
    int sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Paths::assets() / "sounds")) {
        const std::string symbol = entry.path().stem().string();
        SCOPED_TRACE(symbol);
        ++sounds;
        const double length = Audio::length(symbol);
        const auto whole = Audio::play(symbol);
        // At most the first five seconds are heard, so a sound with a longer silent opening fails.
        EXPECT_GT(peakOf(listen(std::min(length, 5000.0))), -40) << "is barely heard";
        // Stopped here, or its remainder would be mixed into the next recording.
        whole->stop();

        if (!looped.contains(symbol)) {
            // Starts 10 ms before the end and records 30 ms, so both the last moments and what
            // follows them must be nearly silent.
            Audio::play(symbol, {.offset = length - 10});
            EXPECT_LT(peakOf(listen(30)), -50) << "ends on a click";
            continue;
        }
        constexpr double SIDE_MS = 50;
        // Starts 50 ms before the end and repeats once, so that the seam falls in the middle of
        // the 100 ms recorded.
        const auto seam = Audio::play(symbol, {.offset = length - SIDE_MS, .repeats = 1});
        const std::vector<float> mix = listen(2 * SIDE_MS);
        seam->stop();
        // Counts stereo frames, not samples, which is why the spans below take twice as many.
        const std::size_t joint = Audio::LOOPBACK_RATE * SIDE_MS / 1000;
        const std::size_t frames = mix.size() / 2;
        // The few frames around the seam may jump no further than the sound does elsewhere in the
        // recording. A harsh sound is thus allowed larger steps than a smooth one.
        EXPECT_LE(largestStep(mix, joint - 3, joint + 4),
                  std::max(largestStep(mix, 0, joint - 3), largestStep(mix, joint + 4, frames)))
            << "clicks at its seam";
        const std::span<const float> all(mix);
        // The quieter half decides, so silence on either side of the seam fails.
        EXPECT_GT(std::min(rmsOf(all.first(2 * joint)), rmsOf(all.subspan(2 * joint))), -50)
            << "drops out at its seam";
    }
    // Guards against a folder that is nearly empty, for which the loop would pass without testing
    // much.
    EXPECT_GT(sounds, 150);
}

TEST_F(Assets, EveryClipIsSoundAndGoesThroughItsFramesWithItsClass)
{
    Library::check();
    game.start(Harness::Mode::zone, 10);
    for (const std::string& name : Catalog::instance().clipNames()) {
        if (name == "Main")
            continue;
        // Placed, as elements expect to be; a chunk then moves to the chunks' layer by itself.
        addTestClips("<clip name='Test" + name + "'><place x='2000' symbol='" + name + "'/></clip>");
        Container& chunks = Main::game().sequences();
        const Clip& holder = chunks.addChild(create("Test" + name));
        // A clip that stayed is the holder's first child. One that moved has left the holder empty
        // and stands just below it in the layer, second from the end.
        Clip& clip = holder.numChildren() > 0 ? holder.childAt<Clip>(0)
                                              : chunks.childAt<Clip>(chunks.numChildren() - 2);
        for (int frame = 1; frame <= clip.totalFrames(); ++frame)
            clip.stopAt(frame);
        game.step();
        chunks.removeChildren();
        // A clip may end or pause the game while it runs, and the next one needs a game that is
        // going on.
        if (!Main::game().running() || Main::game().gamePaused())
            game.start(Harness::Mode::zone, 10);
    }
}

/// Play reaches most of these; this also finds those on roads that no test takes.
TEST_F(Assets, HaveEverySymbolChildAndLabelThatTheSourcesName)
{
    Library::check();
    std::set<std::string> children, labels;
    // Gathers names from all clips together, so the checks below prove that a child or label
    // exists somewhere, not that it belongs to the clip on which it is asked for.
    for (const ClipDef& clip : Catalog::instance().clips()) {
        for (const ClipDef::Label& label : clip.labels)
            labels.insert(label.name);
        for (const Placement& placement : clip.placements)
            children.insert(placement.name);
    }

    // The closing quote must be followed by a comma or a bracket. A symbol that is put together,
    // as in create("Hero" + kind), is passed over, since only its beginning could be read.
    const auto symbols =
        askedFor(R"re((?:create(?:<\w+>)?|makeAs<\w+>|make<ButtonMax>|particle\w*)\("(\w+)"[,)])re");
    const auto named = askedFor(R"re(\b(?:child(?:<\w+>)?|clip|text)\("(\w+)"\))re");
    // Covers jumps to a label and comparisons with the current one. The last group skips a text
    // that is continued with a plus sign.
    const auto jumps = askedFor(R"re((?:(?:playFrom|stopAt)\(|[lL]abel\(\) == )"(\w+)"(?! \+))re");
    // If one of the patterns no longer fits how the sources are written, its loop would have
    // nothing to check and would pass.
    ASSERT_FALSE(symbols.empty() || named.empty() || jumps.empty());
    for (const std::string& symbol : symbols)
        EXPECT_TRUE(Library::has(symbol)) << symbol;
    for (const std::string& name : named)
        EXPECT_TRUE(children.contains(name)) << name;
    for (const std::string& label : jumps)
        EXPECT_TRUE(labels.contains(label)) << label;
}

TEST_F(Assets, NoDrawingShowsATextIdInPlaceOfItsText)
{
    // A literal text may stand where an id does, but never looks like one.
    const std::regex id(R"([a-z]\w*)");
    Library::check();
    for (const ClipDef& clip : Catalog::instance().clips()) {
        for (const Placement& placement : clip.placements) {
            const std::string kind = kindOf(placement);
            for (const auto& [name, value] : placement.parameters) {
                // The whole value must be one word that begins with a small letter: "score2" is
                // looked up as an id, "Game over" is not.
                if (name == "id" && (kind == "TextFieldComp" || kind == "TooltipComp") &&
                    std::regex_match(value, id)) {
                    EXPECT_NE(TextLanguage::getText(value), "") << placement.origin.text() << ": " << value;
                }
            }
        }
    }
}

/// Many move symbols are composed from a family and a label, and a move's clip is made only when it is
/// played.
TEST_F(Assets, HaveTheClipOfEveryMoveOfTheHeroAndOfEveryEnemy)
{
    // The hero belongs to the running game, so one must be started before his moves can be read.
    game.start(Harness::Mode::zone, 10);
    std::vector<Ref<ComplexAnimation>> characters{ref(&Main::game().prowler())};
    // The enemies are spawned into a container of their own, apart from the game's layers.
    const Ref<Container> ground = make<Container>();
    for (const std::string_view kind : EnemyBox::kinds())
        characters.push_back(EnemyBox::spawn(kind, {*ground}));
    for (const std::string_view name : Boss::names())
        characters.push_back(Boss::spawn(name));
    // Only the symbol's presence is asked for; the clip itself is not created.
    for (const Ref<ComplexAnimation>& character : characters)
        for (const auto& [label, symbol] : character->moves())
            EXPECT_TRUE(Library::has(symbol)) << character->className() << " " << label << ": " << symbol;
}

/// The ids that the interface composes from the entries of the game's tables and screens, and those that the
/// sources pass as they are to a confirmation or a tooltip.
TEST_F(Assets, HaveTheTextOfEveryIdThatTheInterfaceComposes)
{
    Library::check();
    const std::vector<std::string> helpPages = placed("ButtonWikiInfo", "id");
    const std::vector<std::string> controls = placed("KeyInputComp", "id");
    ASSERT_FALSE(helpPages.empty() || controls.empty());

    // A set, since several entries may lead to the same id.
    std::set<std::string> ids;
    for (const auto& [upgrade, row] : Upgrades::data())
        ids.insert(TextIds::upgradeDescription(upgrade));
    for (const auto& [item, row] : ShopItems::data())
        ids.insert(TextIds::shopItemDescription(item));
    for (int challenge = 1; challenge <= ChallengesStats::NB_CHALLENGE; ++challenge) {
        // getType() takes no number: it tells the type of the current challenge, so this must be
        // set before each call.
        Challenge::setCurrent(challenge);
        const std::string kind = Challenge::getType(false);
        ids.insert({TextIds::challengeTitle(challenge), TextIds::challengeDescription(Challenge::getType()),
                    TextIds::challengeSuccesses(kind), TextIds::challengeMisses(kind)});
    }
    // The current challenge is shared state that would outlast this test, so it is set back to 0.
    Challenge::setCurrent(0);
    for (int arena = 1; arena <= ArenaStats::NB_ARENA; ++arena)
        ids.insert({TextIds::arenaTitle(arena), TextIds::arenaTooltip(arena)});
    using Entries = std::span<const char* const>;
    // The spans give two arrays that may differ in length one type, so a single loop serves both.
    // Each entry is itself an id and also leads to a description.
    for (const Entries entries : {Entries(StatsManager::ENEMIES), Entries(StatsManager::LOOT)})
        for (const char* entry : entries)
            ids.insert({entry, TextIds::bookDescription(entry)});
    for (const std::string& page : helpPages)
        ids.insert(TextIds::helpTitle(page));
    for (const std::string& control : controls)
        ids.insert(KeyInputComp::labelId(control));
    ids.merge(askedFor(R"re((?:askConfirm|setTooltip)\("(\w+)")re"));

    // An id without a text gives an empty string.
    for (const std::string& id : ids)
        EXPECT_NE(TextLanguage::getText(id), "") << id;
}
