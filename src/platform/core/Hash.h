/*
 * Turns each value into a 64-bit word and mixes the words one after another into a running state,
 * so their order matters.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace thornvale {

/// Folds numbers and addresses into a key for a cache.
class Hash {
public:
    template <class... Values>
    explicit Hash(Values... values)
    {
        add(values...);
    }

    template <class... Values>
    Hash& add(Values... values)
    {
        (_mix(_bits(values)), ...);
        return *this;
    }

    operator std::uint64_t() const { return _value; }

private:
    template <class T>
    static std::uint64_t _bits(T value)
    {
        // Taking the bits keeps fractions apart, where a conversion would turn both 0.25 and 0.75
        // into 0.
        if constexpr (std::is_floating_point_v<T>)
            return std::bit_cast<std::uint64_t>(static_cast<double>(value));
        else if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<std::uintptr_t>(value);
        else
            return static_cast<std::uint64_t>(value);
    }

    void _mix(std::uint64_t bits)
    {
        // Multiplication carries changes only upwards, so the high bits are folded down before and
        // after it.
        _value = (_value ^ bits ^ (bits >> 32)) * 0x9e3779b97f4a7c15;
        _value ^= _value >> 29;
    }

    std::uint64_t _value = 0x2545f4914f6cdd1d;
};

} // namespace thornvale
