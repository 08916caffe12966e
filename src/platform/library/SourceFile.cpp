/*
 * Parses source files and keeps enough about their text to name the line of a fault.
 */
#include "platform/library/SourceFile.h"

#include "platform/library/Library.h"

namespace thornvale {

std::string Origin::text() const
{
    if (!file)
        return "(no file)";
    const auto line = std::ranges::lower_bound(file->lineEnds, offset) - file->lineEnds.begin() + 1;
    return file->name + ":" + std::to_string(line);
}

void reportingFaults(const std::function<void()>& read)
{
    // Only AssetFault stops here; other exceptions pass through.
    try {
        read();
    } catch (const AssetFault& fault) {
        Library::fault(fault.what());
    }
}

SourceFile::SourceFile(std::string fileName, const std::string& text) : name(std::move(fileName))
{
    // Must precede parsing, because AssetFault works out its line from `lineEnds` as soon as it is
    // constructed.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1))
        lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw AssetFault({this, result.offset}, result.description());
}

std::vector<SourceNode> SourceNode::children() const
{
    std::vector<SourceNode> elements;
    for (const pugi::xml_node child : node)
        if (child.type() == pugi::node_element)
            elements.push_back({file, child});
    return elements;
}

// The pieces are views into `text`, which must outlive them. Runs of separators give no empty
// pieces: "1, 2" yields "1" and "2".
std::vector<std::string_view> words(std::string_view text)
{
    constexpr std::string_view BLANKS = " ,\t\n";
    std::vector<std::string_view> found;
    for (std::size_t start = text.find_first_not_of(BLANKS); start != text.npos;) {
        const std::size_t end = text.find_first_of(BLANKS, start);
        found.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(BLANKS, end);
    }
    return found;
}

} // namespace thornvale
