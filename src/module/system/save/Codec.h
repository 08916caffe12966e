#pragma once

#include "module/system/ShopItems.h"
#include "module/system/SkinManager.h"
#include "module/system/Upgrades.h"
#include "platform/store/Value.h"

#include <ranges>

/// Turns the models' tables into stored values and back. `decode` expects a value whose shape was checked.
namespace thornvale::Codec {

Value encode(const Upgrades::Row& row);
Value encode(const ShopItems::Row& row);
Value encode(const SkinManager::Row& row);
void decode(const Value& value, Upgrades::Row& row);
void decode(const Value& value, ShopItems::Row& row);
void decode(const Value& value, SkinManager::Row& row);

template <class T>
concept Keyed = requires
{
    typename T::mapped_type;
};

/// A number or a Boolean, or a list or map of anything that can be encoded.
template <class T>
Value encode(const T& data)
{
    if constexpr (Keyed<T>) {
        Value::Map map;
        for (const auto& [key, entry] : data)
            map.emplace(key, encode(entry));
        return map;
    } else if constexpr (std::ranges::range<T>) {
        Value::List list;
        for (const auto& entry : data)
            list.push_back(encode(entry));
        return list;
    } else {
        return data;
    }
}

/// For a table that counts from 1: its unused entry 0 is stored empty.
template <class T>
Value encodeFrom1(const T& table)
{
    Value::List list = encode(table).asList();
    list.front() = nullptr;
    return list;
}

template <class T>
void decode(const Value& value, T& data)
{
    if constexpr (Keyed<T>) {
        data.clear();
        for (const auto& [key, entry] : value.asMap())
            decode(entry, data[key]);
    } else if constexpr (std::ranges::range<T>) {
        if constexpr (requires { data.resize(0); })
            data.resize(value.asList().size());
        for (std::size_t index = 0; index < data.size(); ++index)
            decode(value[index], data[index]);
    } else if constexpr (std::same_as<T, bool>) {
        data = value.asBool();
    } else {
        data = static_cast<T>(value.asNumber());
    }
}

template <class T>
T decoded(const Value& value)
{
    T data{};
    decode(value, data);
    return data;
}

} // namespace thornvale::Codec
