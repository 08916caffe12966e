#pragma once

#include "platform/library/Definitions.h"
#include "platform/library/Library.h"

#include <deque>
#include <map>

namespace thornvale {

class ClipReader;
class ShapeReader;

/// What stands behind `Library`: the definitions of all symbols, which live as long as the program.
class Catalog {
public:
    static Catalog& instance();

    /// Notes the symbols of a file. Shapes are read once all their files are in, clips on demand.
    void addShapes(const std::string& text, const std::string& file);
    void addClips(const std::string& text, const std::string& file);
    void readShapes();

    std::vector<std::string> clipNames() const;
    std::vector<std::string> symbols() const;
    /// A shape counts as a clip of one frame.
    const ClipDef* findClip(std::string_view symbol);
    const ClipDef& requireClip(std::string_view symbol);
    const std::deque<ClipDef>& clips() const;
    std::vector<const ShapeDef*> shapes() const;

    /// A shape as an SVG document of `width` by `height` pixels that shows `view`.
    std::string document(const ShapeDef& shape, const Rect& view, int width, int height) const;
    void setStyleSheet(std::string css);

    void define(const Behaviour& behaviour);
    /// Null for a plain clip.
    const Behaviour* behaviourOf(const ClipDef& clip) const;
    bool ignoresClasses = false;

private:
    Catalog();

    std::unique_ptr<ShapeReader> _shapes;
    std::unique_ptr<ClipReader> _clips;
    std::vector<std::shared_ptr<SourceFile>> _files;
    std::map<std::string, Behaviour, std::less<>> _behaviours;
};

} // namespace thornvale
