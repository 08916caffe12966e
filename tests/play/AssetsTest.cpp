#include "kit/system/TextLanguage.h"
#include "platform/audio/Audio.h"
#include "platform/library/Catalog.h"
#include "platform/render/Renderer.h"
#include "support/Fixtures.h"
#include "support/Player.h"

#include <fstream>
#include <regex>
#include <set>

using namespace thornvale;

namespace {

using Assets = Player;

/// The first group of each match of `pattern` in the game's sources.
std::set<std::string> askedFor(const std::string& pattern)
{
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

} // namespace

TEST_F(Assets, EveryShapeDrawsSomethingAndEverySoundLoads)
{
    for (const ShapeDef* shape : Catalog::instance().shapes()) {
        const double scale = std::min(48 / std::max(shape->bounds.width, shape->bounds.height), 1.0);
        Image image{48, 48, std::vector<std::uint32_t>(std::size_t{48} * 48)};
        Renderer(scale).draw(*create(shape->name), Renderer::targetOf(image),
                             {-shape->bounds.x * scale, -shape->bounds.y * scale});
        EXPECT_GT(std::ranges::max(image.pixels), 0U) << shape->origin.text();
    }
    Audio::loadAll();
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
        Clip& clip = holder.numChildren() > 0 ? holder.childAt<Clip>(0)
                                              : chunks.childAt<Clip>(chunks.numChildren() - 2);
        for (int frame = 1; frame <= clip.totalFrames(); ++frame)
            clip.stopAt(frame);
        game.step();
        chunks.removeChildren();
        if (!Main::game().running() || Main::game().gamePaused())
            game.start(Harness::Mode::zone, 10);
    }
}

/// Play reaches most of these; this also finds those on roads that no test takes.
TEST_F(Assets, HaveEverySymbolChildAndLabelThatTheSourcesName)
{
    Library::check();
    std::set<std::string> children, labels;
    for (const ClipDef& clip : Catalog::instance().clips()) {
        for (const ClipDef::Label& label : clip.labels)
            labels.insert(label.name);
        for (const Placement& placement : clip.placements)
            children.insert(placement.name);
    }

    const auto symbols =
        askedFor(R"re((?:create(?:<\w+>)?|makeAs<\w+>|make<ButtonMax>|particle\w*)\("(\w+)"[,)])re");
    const auto named = askedFor(R"re(\b(?:child(?:<\w+>)?|clip|text)\("(\w+)"\))re");
    const auto jumps = askedFor(R"re((?:(?:playFrom|stopAt)\(|[lL]abel\(\) == )"(\w+)"(?! \+))re");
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
            const ClipDef* placed = placement.clip();
            const std::string kind = !placed                     ? ""
                                     : placed->className.empty() ? placed->name
                                                                 : placed->className;
            for (const auto& [name, value] : placement.parameters) {
                if (name == "id" && (kind == "TextFieldComp" || kind == "TooltipComp") &&
                    std::regex_match(value, id)) {
                    EXPECT_NE(TextLanguage::getText(value), "") << placement.origin.text() << ": " << value;
                }
            }
        }
    }
}
