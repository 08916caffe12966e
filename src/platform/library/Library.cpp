/*
 * Fills one shared catalog from the asset files and builds clips from it by symbol. Loading hands
 * over the shapes before the clips, and creating a clip joins its definition to the C++ class that
 * the definition names. The check walks the same catalog in steps and keeps its place between
 * calls in a static record. What the check finds goes through one fault function, which throws
 * unless a handler is set.
 */
#include "platform/library/Library.h"

#include "platform/core/FatalError.h"
#include "platform/core/Paths.h"
#include "platform/library/Catalog.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace thornvale {
namespace {

namespace fs = std::filesystem;

std::function<void(const std::string&)>& faultHandler()
{
    // Allocated once and never deleted, so a fault raised while other statics are being destroyed
    // still finds it.
    static auto& handler = *new std::function<void(const std::string&)>;
    return handler;
}

struct CheckProgress {
    std::vector<std::string> unread;
    /// How many of the catalog's definitions have been checked against the classes.
    std::size_t checked = 0;
};

CheckProgress& checkProgress()
{
    static CheckProgress progress;
    return progress;
}

std::string readAsset(const fs::path& name)
{
    std::ifstream file(Paths::assets() / name, std::ios::binary);
    if (!file)
        throw FatalError((Paths::assets() / name).string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

/// The files of one kind below an asset folder, relative to the assets, in a fixed order.
std::vector<fs::path> assetFiles(std::string_view folder, std::string_view extension)
{
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code given, a folder that cannot be opened makes an empty loop, not an
    // exception, and counts as having no files.
    for (const auto& entry : fs::recursive_directory_iterator(Paths::assets() / folder, error))
        if (entry.path().extension() == extension)
            files.push_back(entry.path().lexically_relative(Paths::assets()));
    // Directory order is unspecified; sorting gives the same load order on every run.
    std::ranges::sort(files);
    return files;
}

// A null behaviour gets the empty table, so each parameter placed on a clip without a class is
// reported as unknown.
void checkParameters(const Placement& placement, const Behaviour* behaviour)
{
    static const ParameterTable none;
    const ParameterTable& known = behaviour ? behaviour->parameters : none;
    const auto quoted = [](const std::string& text) { return '"' + text + '"'; };
    for (const auto& [name, value] : placement.parameters) {
        const auto parameter = std::ranges::find(known, name, &Parameter::name);
        if (parameter == known.end())
            Library::fault(placement.origin.text() + ": unknown parameter " + quoted(name));
        else if (!parameter->accepts(value))
            Library::fault(placement.origin.text() + ": " + quoted(value) + " is no value for " +
                           quoted(name));
    }
}

} // namespace

void Library::load()
{
    static bool loaded = false;
    // The flag goes up before the reading starts, so a nested or later call returns at once.
    if (std::exchange(loaded, true))
        return;
    Catalog& catalog = Catalog::instance();
    catalog.setStyleSheet(readAsset("art/style.css"));
    for (const fs::path& file : assetFiles("art", ".svg"))
        catalog.addShapes(readAsset(file), file);
    catalog.readShapes();
    for (const std::string_view folder : {"clips", "chunks", "screens"})
        for (const fs::path& file : assetFiles(folder, ".xml"))
            catalog.addClips(readAsset(file), file);
}

void Library::addShapes(const std::string& svg, const std::string& file)
{
    Catalog::instance().addShapes(svg, file);
    Catalog::instance().readShapes();
}

void Library::addClips(const std::string& xml, const std::string& file)
{
    Catalog::instance().addClips(xml, file);
}

void Library::define(std::initializer_list<Behaviour> behaviours)
{
    for (const Behaviour& behaviour : behaviours)
        Catalog::instance().define(behaviour);
}

void Library::check()
{
    for (beginCheck(); checkSome();) {
    }
}

void Library::beginCheck()
{
    // Only the names are refilled. The checked count stays, so a second check does not repeat
    // definitions already passed.
    checkProgress().unread = Catalog::instance().clipNames();
}

bool Library::checkSome()
{
    Catalog& catalog = Catalog::instance();
    auto& [unread, checked] = checkProgress();
    if (unread.empty())
        return false;
    catalog.findClip(unread.back());
    unread.pop_back();

    // Takes the definitions that lie past the count: with checked at 5 and 8 clips, it tests 5, 6
    // and 7. The size is asked again each turn, so definitions added meanwhile are tested too.
    for (; checked < catalog.clips().size(); ++checked) {
        const ClipDef& clip = catalog.clips()[checked];
        if (!clip.className.empty() && !catalog.ignoresClasses && !catalog.behaviourOf(clip))
            fault(clip.origin.text() + ": unknown class \"" + clip.className + "\"");
        // The reader stores parameters only on placements that hold a clip, so clip() can be
        // dereferenced once the list is not empty.
        for (const Placement& placement : clip.placements)
            if (!placement.parameters.empty() && !catalog.ignoresClasses)
                checkParameters(placement, catalog.behaviourOf(*placement.clip()));
    }
    return true;
}

bool Library::has(std::string_view symbol)
{
    return Catalog::instance().findClip(symbol) != nullptr;
}

std::vector<std::string> Library::symbols()
{
    return Catalog::instance().symbols();
}

Ref<Clip> Library::create(std::string_view symbol)
{
    const ClipDef& definition = Catalog::instance().requireClip(symbol);
    const Behaviour* behaviour = Catalog::instance().behaviourOf(definition);
    // The order matters: allocate makes an object of the named class, which the cast inside init
    // relies on, and init runs after _begin has been given the definition but before _finish.
    Ref<Clip> clip = behaviour ? behaviour->allocate() : std::make_shared<Clip>();
    clip->_begin(&definition);
    if (behaviour)
        behaviour->init(*clip);
    clip->_finish();
    return clip;
}

int Library::totalFrames(std::string_view symbol)
{
    return Catalog::instance().requireClip(symbol).frames;
}

void Library::ignoreClasses()
{
    Catalog::instance().ignoresClasses = true;
}

void Library::onFault(std::function<void(const std::string&)> handler)
{
    faultHandler() = std::move(handler);
}

void Library::fault(const std::string& message)
{
    // With a handler set this returns, so callers must be able to go on, as the symbol reader does
    // by placing standIn(symbol).
    if (!faultHandler())
        throw FatalError(message);
    faultHandler()(message);
}

void Library::wrongClass(const Clip& clip, const std::type_info& wanted)
{
    // Throws even with a fault handler set, because create<T> has no clip of the wanted type to
    // return.
    throw FatalError(clip._origin() + " is not of class " + bareTypeName(wanted));
}

} // namespace thornvale
