#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace thornvale {

/// A table of named numbers. A name that it does not hold is logged and counts as 0.
class StatsTab {
public:
    using Table = std::map<std::string, double, std::less<>>;

    /// Sets a name to 0, whether it existed or not.
    void create(std::string_view name);
    void create(std::initializer_list<std::string_view> names);

    double get(std::string_view name) const;
    int getInt(std::string_view name) const { return static_cast<int>(get(name)); }
    void set(std::string_view name, double value);
    void increase(std::string_view name) { increaseBy(name, 1); }
    void increaseBy(std::string_view name, double value);
    void copy(std::string_view name, std::string_view source) { set(name, get(source)); }
    void resetAll();
    /// Keeps a record, where 0 stands for none yet; true when the value beats what was stored.
    bool storeMax(std::string_view name, double value);

    const Table& tab() const { return _tab; }
    void setTab(Table tab) { _tab = std::move(tab); }

private:
    double& _entry(std::string_view name);

    Table _tab;
};

} // namespace thornvale
