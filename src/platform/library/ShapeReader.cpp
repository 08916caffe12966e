/*
 * Collects the symbols of parsed SVG files, turns them into named shapes, and writes a shape out
 * again as standalone SVG text. `add` registers symbols by id, and `build` then reads them, taking
 * a data-from model before the shape that is based on it. Lookups give only shapes that were read
 * to the end, so they belong after `build`. Entries point into the source files, which must
 * therefore outlive the reader. `document` walks the source elements with a fresh Writer, which
 * pulls in whatever they refer to.
 */
#include "platform/library/ShapeReader.h"

#include "platform/library/Attributes.h"

#include <sstream>

namespace thornvale {
namespace {

// A '#' with the hex digits after it must equal a listed colour exactly, case included, so an
// entry for #fff leaves #ffffff alone. The search resumes behind the '#' of a replacement, so one
// list can swap two colours. A later list sees the results of an earlier one: #f00 to #0f0, then
// #0f0 to #00f, ends as #00f.
std::string recolored(std::string text, const ShapeSource& source)
{
    for (const auto& colors : source.recolorings) {
        for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
            const std::size_t length = text.find_first_not_of("0123456789abcdefABCDEF", at + 1) - at;
            if (const auto found = colors.find(text.substr(at, length)); found != colors.end())
                text.replace(at, length, found->second);
        }
    }
    return text;
}

/// Where a resized shape begins along one axis.
double resizedStart(double start, double length, const Slicing& slicing, double newLength)
{
    // The origin is at 0. When it lies in the border before the middle, that border must not move:
    // with a border of 10, a start of -5 stays -5.
    if (-start <= slicing.before)
        return start;
    // Here the origin lies in the border after the middle, so the end stays put: start -95 and
    // length 100 end at 5, and a new length of 200 gives -195.
    if (start + length <= slicing.after)
        return start + length - newLength;
    // An origin in the middle keeps its relative place: start -50 of 100 becomes -100 of 200.
    return start * newLength / length;
}

} // namespace

/// Writes a shape with everything that it refers to. Ids are renamed, since files may share them.
class ShapeReader::Writer {
public:
    explicit Writer(const ShapeReader& reader) : _reader(reader) {}

    std::string write(const ShapeDef& shape)
    {
        // This has to run before the next statement, because walking the elements is what fills
        // `_styles` and `_definitions`.
        std::string body = _element(shape.source->symbol, "");
        body = "<style>" + _reader.styleSheet + _styles + "</style><defs>" + _definitions + "</defs>" + body;
        return recolored(std::move(body), *shape.source);
    }

private:
    // Writes an element and its descendants. Original ids are dropped, and `id` is given only by
    // `_refer`, so an element that is both drawn in place and referred to is written twice, the
    // second time among the definitions.
    std::string _element(const SourceNode& source, const std::string& id)
    {
        // The styles of a file are taken once, when its first element is written, however many
        // elements follow.
        if (_files.insert(source.file).second)
            for (const pugi::xml_node holder : {source.file->document.document_element(),
                                                source.file->document.document_element().child("defs")})
                _styles += holder.child("style").text().get();

        // A symbol is not drawn where it stands, so it is written as a plain group.
        const std::string tag(source.tag() == "symbol" ? "g" : source.tag());
        std::string text = "<" + tag + (id.empty() ? "" : " id=\"" + id + "\"");
        for (const pugi::xml_attribute attribute : source.node.attributes()) {
            const std::string_view name = attribute.name();
            // Also matches xlink:href, which is written as plain href because the new root
            // declares no xlink prefix. `substr(1)` drops the '#'.
            if (name.ends_with("href"))
                text += " href=\"#" + _refer(source, std::string_view(attribute.value()).substr(1)) + "\"";
            else if (name != "id" && !name.starts_with("data-"))
                text += " " + std::string(name) + "=\"" + _withUrls(source, attribute.value()) + "\"";
        }
        text += ">";
        for (const SourceNode& child : source.children())
            text += _element(child, "");
        return text + "</" + tag + ">";
    }

    // Renames each reference inside an attribute value, such as url(#glow) to url(#r0). The search
    // goes on from the new id, so a value may hold several.
    std::string _withUrls(const SourceNode& source, std::string value)
    {
        constexpr std::string_view OPENING = "url(#";
        for (std::size_t at = value.find(OPENING); at != std::string::npos; at = value.find(OPENING, at)) {
            at += OPENING.size();
            const std::size_t length = value.find(')', at) - at;
            value.replace(at, length, _refer(source, value.substr(at, length)));
        }
        return value;
    }

    /// Makes sure that the thing with this id is written, and gives its new id.
    std::string _refer(const SourceNode& from, std::string_view id)
    {
        // The id is registered before the thing is written, so things that refer to each other in
        // a circle end here instead of recursing forever. The key includes the file because two
        // files may use one id for different things. The "r" is no hex digit, so `recolored`
        // cannot take a reference like #r0 for a colour.
        const auto [known, isNew] =
            _ids.try_emplace({from.file, std::string(id)}, "r" + std::to_string(_ids.size()));
        if (!isNew)
            return known->second;

        // An element of the same file goes before a shape of that name. A local symbol is passed
        // over, so that it is written as a shape, with its recolourings.
        const pugi::xml_node local = from.file->document.find_node(
            [id](const pugi::xml_node& node) { return id == node.attribute("id").value(); });
        const ShapeDef* shape = _reader.find(id);
        std::string text;
        if (local && std::string_view(local.name()) != "symbol")
            text = _element({from.file, local}, known->second);
        else if (shape)
            text = recolored(_element(shape->source->symbol, known->second), *shape->source);
        else
            throw AssetFault(from.origin(), "nothing has the id \"" + std::string(id) + "\"");
        // Appended only when complete, since writing `text` may itself have added definitions.
        _definitions += text;
        return known->second;
    }

    const ShapeReader& _reader;
    std::set<const SourceFile*> _files;
    std::map<std::pair<const SourceFile*, std::string>, std::string> _ids;
    std::string _styles;
    std::string _definitions;
};

void ShapeReader::add(const SourceFile& file)
{
    const pugi::xml_node root = file.document.document_element();
    for (const pugi::xml_node holder : {root, root.child("defs")}) {
        for (const pugi::xml_node node : holder.children("symbol")) {
            // Reporting symbol by symbol lets the rest of the file be added after a duplicate; the
            // first holder keeps the name.
            reportingFaults([&] {
                const SourceNode symbol{&file, node};
                const auto [entry, isNew] = _entries.try_emplace(node.attribute("id").value(), Entry{symbol});
                if (!isNew)
                    throw AssetFault(symbol.origin(), "the name \"" + entry->first + "\" is taken, by " +
                                                          entry->second.symbol.origin().text());
            });
        }
    }
}

void ShapeReader::build()
{
    for (auto& named : _entries)
        reportingFaults([&] { _read(named.second); });
}

// Reads an entry once. A fault leaves the state at `reading`, so the entry is neither tried again
// nor found.
void ShapeReader::_read(Entry& entry)
{
    // Also ends circles of data-from: if a is based on b and b on a, the inner read of a returns
    // here, `find` does not give it, and b fails as based on an unknown shape.
    if (entry.state != Entry::State::unread)
        return;
    entry.state = Entry::State::reading;

    Attributes attributes(entry.symbol, {});
    ShapeDef& shape = entry.shape;
    entry.source.symbol = entry.symbol;
    if (const auto from = attributes.text("data-from")) {
        if (const auto model = _entries.find(*from); model != _entries.end())
            _read(model->second);
        const ShapeDef* model = find(*from);
        if (!model)
            attributes.fail("unknown shape \"" + *from + "\"");
        // Bounds and slicing are inherited with the copy, and the source brings the model's symbol
        // and recolourings. Name, origin and the source pointer are set again below; otherwise
        // they would still be the model's.
        shape = *model;
        entry.source = *model->source;
    }
    shape.name = attributes.required("id");
    shape.origin = attributes.origin();
    shape.source = &entry.source;
    shape.bounds = attributes.rect("viewBox").value_or(shape.bounds);
    if (shape.bounds.width <= 0 || shape.bounds.height <= 0)
        attributes.fail("a shape needs a viewBox");

    if (const auto pairs = attributes.text("data-recolor")) {
        // Added behind the model's lists, so the pairs name colours as they look after the model's
        // own recolouring.
        auto& colors = entry.source.recolorings.emplace_back();
        for (const std::string_view pair : words(*pairs)) {
            const std::size_t colon = pair.find(':');
            if (colon == pair.npos)
                attributes.fail("\"" + std::string(pair) + "\" is not a pair of colours");
            colors.emplace(pair.substr(0, colon), pair.substr(colon + 1));
        }
    }
    if (attributes.has("data-slice") || attributes.has("data-tile")) {
        std::vector<double> border = attributes.numbers("data-slice", 4, 4);
        // Guarantees four entries, with zeros for missing ones. They go left, top, right, bottom.
        border.resize(4);
        const std::string tiled = attributes.text("data-tile").value_or("");
        // The middle must be wider and higher than zero: borders of 10 and 20 fail on a width of
        // 30.
        if (border[0] + border[2] >= shape.bounds.width || border[1] + border[3] >= shape.bounds.height)
            attributes.fail("the borders leave no middle");
        shape.sliced = true;
        shape.slicing = {
            {{border[0], border[2], tiled.starts_with('x')}, {border[1], border[3], tiled.ends_with('y')}}};
    }
    entry.state = Entry::State::read;
}

// The pointer goes into a map node, so entries added later do not move it.
const ShapeDef* ShapeReader::find(std::string_view name) const
{
    const auto found = _entries.find(name);
    return found != _entries.end() && found->second.state == Entry::State::read ? &found->second.shape
                                                                                : nullptr;
}

std::vector<const ShapeDef*> ShapeReader::all() const
{
    std::vector<const ShapeDef*> shapes;
    for (const auto& [name, entry] : _entries)
        if (entry.state == Entry::State::read)
            shapes.push_back(&entry.shape);
    return shapes;
}

const ShapeDef& ShapeReader::resized(const ShapeDef& shape, double width, double height)
{
    // One copy is kept for each shape and size, so asking again gives the same object. The shape's
    // address is part of the key and is stored in `uncut`, so the shape must stay where it is.
    ShapeDef& copy = _resized.try_emplace({&shape, width, height}, shape).first->second;
    const auto& [across, down] = shape.slicing;
    copy.uncut = &shape;
    copy.bounds = {resizedStart(shape.bounds.x, shape.bounds.width, across, width),
                   resizedStart(shape.bounds.y, shape.bounds.height, down, height), width, height};
    return copy;
}

std::string ShapeReader::document(const ShapeDef& shape, const Rect& view, int width, int height) const
{
    std::ostringstream svg;
    // The default of six digits would round a coordinate like 1234.5678 to 1234.57.
    svg.precision(10);
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" width=")" << width
        << R"(" height=")" << height << R"(" viewBox=")" << view.x << ' ' << view.y << ' ' << view.width
        << ' ' << view.height << R"(">)";
    // `write` throws before anything is inserted, so a fault yields an empty but well-formed
    // drawing.
    reportingFaults([&] { svg << Writer(*this).write(shape); });
    svg << "</svg>";
    return std::move(svg).str();
}

} // namespace thornvale
