#pragma once

#include "platform/library/Definitions.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace thornvale {

/// Abandons the element that is being read. `reportingFaults` hands it to the library.
struct AssetFault : std::runtime_error {
    AssetFault(const Origin& origin, const std::string& message)
        : std::runtime_error(origin.text() + ": " + message)
    {
    }
};

/// Runs `read`; a fault in it goes to Library::fault.
void reportingFaults(const std::function<void()>& read);

/// A parsed SVG or clip file.
struct SourceFile {
    SourceFile(std::string name, const std::string& text);

    std::string name;
    std::vector<std::ptrdiff_t> lineEnds;
    pugi::xml_document document;
};

/// An element of a source file.
struct SourceNode {
    const SourceFile* file = nullptr;
    pugi::xml_node node;

    Origin origin() const { return {file, node.offset_debug()}; }
    std::string_view tag() const { return node.name(); }
    std::vector<SourceNode> children() const;
};

/// The pieces of a text between blanks and commas.
std::vector<std::string_view> words(std::string_view text);

} // namespace thornvale
