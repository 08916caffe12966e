#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace thornvale {

class Clip;

/// Each gives false if the text is not a value of the type.
bool parseValue(std::string_view text, bool& value);
bool parseValue(std::string_view text, int& value);
bool parseValue(std::string_view text, double& value);
bool parseValue(std::string_view text, std::string& value);

struct Parameter {
    std::string name;
    bool (*accepts)(std::string_view text);
    std::function<void(Clip&, std::string_view text)> set;
};

using ParameterTable = std::vector<Parameter>;

/// Binds the attributes of a placement to a class's members or setters: bool, int, double or string.
template <class T>
class Parameters {
public:
    explicit Parameters(ParameterTable& table) : _table(table) {}

    template <class Owner, class Value>
    requires(!std::is_function_v<Value>) void add(std::string name, Value Owner::*member)
    {
        _add<Value>(std::move(name), [member](T& object, Value value) { object.*member = std::move(value); });
    }

    template <class Owner, class Value>
    void add(std::string name, void (Owner::*setter)(Value))
    {
        _add<std::decay_t<Value>>(std::move(name), std::mem_fn(setter));
    }

private:
    template <class Value, class Setter>
    void _add(std::string name, Setter setter)
    {
        _table.push_back({std::move(name),
                          [](std::string_view text) {
                              Value value{};
                              return parseValue(text, value);
                          },
                          [setter](Clip& clip, std::string_view text) {
                              Value value{};
                              parseValue(text, value);
                              setter(static_cast<T&>(clip), std::move(value));
                          }});
    }

    ParameterTable& _table;
};

/// Runs a class's `describe`, which may be that of a base.
template <class T>
void describeInto(ParameterTable& table, void (*describe)(Parameters<T>&))
{
    Parameters<T> parameters(table);
    describe(parameters);
}

} // namespace thornvale
