#pragma once

#include "platform/library/SourceFile.h"

#include <map>
#include <set>

namespace thornvale {

/// Where a shape's drawing is.
struct ShapeSource {
    SourceNode symbol;
    /// Replacements of colours, each list applied after the one before.
    std::vector<std::map<std::string, std::string>> recolorings;
};

/// Reads the shapes of SVG files, and writes each out again as a document of its own.
class ShapeReader {
public:
    void add(const SourceFile& file);
    void build();

    const ShapeDef* find(std::string_view name) const;
    std::vector<const ShapeDef*> all() const;
    /// A sliced shape cut to another size.
    const ShapeDef& resized(const ShapeDef& shape, double width, double height);
    std::string document(const ShapeDef& shape, const Rect& view, int width, int height) const;

    std::string styleSheet;

private:
    struct Entry {
        SourceNode symbol;
        enum class State { unread, reading, read } state = State::unread;
        ShapeSource source{};
        ShapeDef shape{};
    };
    class Writer;

    void _read(Entry& entry);

    std::map<std::string, Entry, std::less<>> _entries;
    std::map<std::tuple<const ShapeDef*, double, double>, ShapeDef> _resized;
};

} // namespace thornvale
