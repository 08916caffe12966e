#pragma once

#include "platform/library/Attributes.h"

#include <deque>
#include <set>

namespace thornvale {

class ShapeReader;

/// Reads the clips of XML files into definitions; a template, once for each set of arguments.
class ClipReader {
public:
    explicit ClipReader(ShapeReader& shapes) : _shapes(shapes) {}

    void add(const SourceFile& file);

    /// A template comes with its defaults, a shape as a clip of one frame.
    const ClipDef* find(std::string_view name);
    /// An empty clip, for going on after a fault.
    const ClipDef& standIn(std::string_view name);
    std::vector<std::string> names() const;
    const std::deque<ClipDef>& all() const { return _definitions; }

private:
    using Sources = std::map<std::string, SourceNode, std::less<>>;

    /// What holds for an element and everything in it.
    struct Scope {
        Variables variables;
        Variables swaps;
        /// The span of a child that gives none.
        int from = 1;
        int to = INT_MAX;

        void addSwaps(const std::vector<SourceNode>& elements);
        const std::string& swapped(const std::string& name) const;
    };
    class Puppet;

    // ClipReader.cpp
    /// An element preceded by its bases, the remotest first.
    static std::vector<SourceNode> _lineage(const SourceNode& element, const Sources& sources);
    /// Takes the template's parameters out of `arguments`.
    const ClipDef& _instance(const std::string& name, Attributes* arguments);
    void _readTimeline(ClipDef& clip, Attributes& attributes, const std::vector<SourceNode>& elements,
                       Scope scope);
    void _readElement(ClipDef& clip, const SourceNode& element, const Scope& scope);
    void _readFrame(ClipDef& clip, const SourceNode& element, const Scope& scope);
    ClipDef& _newGroup(const ClipDef& clip, const SourceNode& element);

    // PlacementReader.cpp
    void _readRow(ClipDef& clip, const SourceNode& element, const Scope& scope);
    void _readContent(Placement& placement, const ClipDef& clip, const SourceNode& element,
                      Attributes& attributes, const Scope& scope);
    void _readSymbol(Placement& placement, Attributes& attributes, const Scope& scope);
    static void _readLook(Placement& placement, Attributes& attributes, const Scope& scope);
    static void _readProperties(Placement::Motion::Values& values, Attributes& attributes);
    static void _readKeys(Placement& placement, const SourceNode& element, Curve curve, const Scope& scope);

    // PuppetReader.cpp
    void _readPuppet(ClipDef& group, const SourceNode& element, Attributes& attributes, const Scope& scope);

    ShapeReader& _shapes;
    Sources _clips;
    Sources _rigs;
    std::deque<ClipDef> _definitions;
    /// By name, followed by the arguments if there are any. Null while the clip is being read.
    std::map<std::string, const ClipDef*, std::less<>> _instances;
};

} // namespace thornvale
