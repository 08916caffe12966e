#pragma once

#include "platform/library/Expression.h"
#include "platform/library/SourceFile.h"

namespace thornvale {

/// The attributes of an element, with their expressions worked out. Reading one takes it away, so that
/// what nobody has read can be reported.
class Attributes {
public:
    using List = std::vector<std::pair<std::string, std::string>>;

    Attributes(const SourceNode& source, const Variables& variables);
    /// Lays another element's attributes over these.
    void overlay(const SourceNode& source, const Variables& variables);

    const Origin& origin() const { return _origin; }
    bool has(std::string_view name) const;

    std::optional<std::string> text(std::string_view name);
    std::string required(std::string_view name);
    std::optional<double> number(std::string_view name);
    /// A fraction is dropped.
    std::optional<int> integer(std::string_view name);
    std::optional<bool> flag(std::string_view name);
    std::optional<Color> color(std::string_view name);
    /// Empty if the attribute is absent; else from `least` to `most` numbers.
    std::vector<double> numbers(std::string_view name, std::size_t least, std::size_t most);
    std::optional<Rect> rect(std::string_view name);
    /// The `ease` attribute.
    std::optional<Curve> curve();

    double toNumber(std::string_view word) const;
    Color toColor(std::string_view word) const;

    List takeRest() { return std::move(_list); }
    /// Fails if an attribute has not been read.
    void finish() const;
    [[noreturn]] void fail(const std::string& message) const { throw AssetFault(_origin, message); }

private:
    Origin _origin;
    List _list;
};

} // namespace thornvale
