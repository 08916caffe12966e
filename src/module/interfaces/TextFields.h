/*
 * Supplies glow filters as values and counters as shared objects. A filter is a constant
 * expression returned by value, so changing a copy affects nobody else, whereas each counter is a
 * single field handed out by reference.
 */
#pragma once

#include "platform/display/Filter.h"

namespace thornvale {

// Declared only, which is enough for returning references; code that uses a counter must include
// TextFieldMax.h itself.
class TextFieldMax;

/// The glows laid around texts, and the HUD's three diagnostic counters.
class TextFields {
public:
    static constexpr GlowFilter filterBlack() { return {0x000000, 1, 1.7, 1.7, 8, 2}; }
    static constexpr GlowFilter filterBrown() { return {0x624720, 1, 1.7, 1.7, 8, 2}; }
    static constexpr GlowFilter filterBrownLarge() { return {0x624720, 1, 2.8, 2.8, 8, 2}; }
    static constexpr GlowFilter filterButton2() { return {0x332313, 1, 5, 5, 4, 2}; }
    static constexpr GlowFilter filterDarkGrey() { return {0x353427, 1, 1.7, 1.7, 4, 2}; }
    static constexpr GlowFilter filterKeyInfo() { return {0x685A42, 1, 5, 5, 4, 1}; }
    static constexpr GlowFilter filterGlimon() { return {0xA48300, 1, 1.7, 1.7, 4, 2}; }

    static TextFieldMax& speedCnt();
    static TextFieldMax& fpsCnt();
    static TextFieldMax& memCnt();
};

} // namespace thornvale
