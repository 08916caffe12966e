/*
 * Keeps named numbers in a map and treats an unknown name differently for reading and for writing.
 * A read logs it and gives 0 without adding it, while a write goes through _entry(), which logs it
 * and creates it, so that later calls find it.
 */
#include "kit/system/StatsTab.h"

#include "platform/core/Log.h"

namespace thornvale {

namespace {

void logUndefined(std::string_view name)
{
    Log::warning("Index \"" + std::string(name) + "\" is undefined.");
}

} // namespace

void StatsTab::create(std::string_view name)
{
    _tab[std::string(name)] = 0;
}

void StatsTab::create(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names)
        create(name);
}

double StatsTab::get(std::string_view name) const
{
    if (const auto found = _tab.find(name); found != _tab.end())
        return found->second;
    logUndefined(name);
    return 0;
}

void StatsTab::set(std::string_view name, double value)
{
    _entry(name) = value;
}

void StatsTab::increaseBy(std::string_view name, double value)
{
    _entry(name) += value;
}

void StatsTab::resetAll()
{
    for (auto& [name, value] : _tab)
        value = 0;
}

bool StatsTab::storeMax(std::string_view name, double value)
{
    double& record = _entry(name);
    const bool beaten = value > record;
    // A stored 0 gives way even to a lower value: -5 is then kept, though the result is false.
    // With 10 stored, 12 replaces it and returns true, and 7 changes nothing.
    if (beaten || record == 0)
        record = value;
    return beaten;
}

double& StatsTab::_entry(std::string_view name)
{
    if (const auto found = _tab.find(name); found != _tab.end())
        return found->second;
    logUndefined(name);
    return _tab[std::string(name)];
}

} // namespace thornvale
