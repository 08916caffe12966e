/*
 * Joins one shape reader and one clip reader behind a single object and owns the parsed files that
 * both work from. The clip reader looks names up in the shape reader, so a clip whose name clashes
 * with a shape is noticed only if that shape was added before it. Behaviours are kept apart from
 * the definitions and matched to clips by name when asked for.
 */
#include "platform/library/Catalog.h"

#include "platform/library/ClipReader.h"
#include "platform/library/ShapeReader.h"

namespace thornvale {

Catalog& Catalog::instance()
{
    // Never deleted, so references to definitions stay good even while other static objects are
    // being destroyed.
    static Catalog& catalog = *new Catalog;
    return catalog;
}

Catalog::Catalog() : _shapes(std::make_unique<ShapeReader>()), _clips(std::make_unique<ClipReader>(*_shapes))
{
}

void Catalog::addShapes(const std::string& text, const std::string& file)
{
    // The file is stored before it is read because nodes and origins keep plain pointers to it.
    // The shared pointer keeps its address fixed as the list grows.
    reportingFaults([&] { _shapes->add(*_files.emplace_back(std::make_shared<SourceFile>(file, text))); });
}

void Catalog::addClips(const std::string& text, const std::string& file)
{
    reportingFaults([&] { _clips->add(*_files.emplace_back(std::make_shared<SourceFile>(file, text))); });
}

void Catalog::readShapes()
{
    _shapes->build();
}

std::vector<std::string> Catalog::clipNames() const
{
    return _clips->names();
}

std::vector<std::string> Catalog::symbols() const
{
    std::vector<std::string> names = _clips->names();
    for (const ShapeDef* shape : shapes())
        names.push_back(shape->name);
    std::ranges::sort(names);
    return names;
}

const ClipDef* Catalog::findClip(std::string_view symbol)
{
    return _clips->find(symbol);
}

const ClipDef& Catalog::requireClip(std::string_view symbol)
{
    if (const ClipDef* clip = findClip(symbol))
        return *clip;
    Library::fault("the symbol \"" + std::string(symbol) + "\" is missing from the assets");
    // If `fault` returns, the caller still gets a clip it can use, empty but for its name.
    return _clips->standIn(symbol);
}

const std::deque<ClipDef>& Catalog::clips() const
{
    return _clips->all();
}

std::vector<const ShapeDef*> Catalog::shapes() const
{
    return _shapes->all();
}

std::string Catalog::document(const ShapeDef& shape, const Rect& view, int width, int height) const
{
    return _shapes->document(shape, view, width, height);
}

void Catalog::setStyleSheet(std::string css)
{
    _shapes->styleSheet = std::move(css);
}

void Catalog::define(const Behaviour& behaviour)
{
    // A second behaviour of the same name replaces the first in place, so pointers already given
    // out see the new one.
    _behaviours.insert_or_assign(behaviour.name, behaviour);
}

const Behaviour* Catalog::behaviourOf(const ClipDef& clip) const
{
    // A class name outranks the clip's own name. A group has neither and so gets no behaviour.
    const std::string& name = clip.className.empty() ? clip.name : clip.className;
    if (ignoresClasses || name.empty())
        return nullptr;
    const auto found = _behaviours.find(name);
    return found == _behaviours.end() ? nullptr : &found->second;
}

} // namespace thornvale
