/*
 * Steps one shared 64-bit position for each number and scrambles a copy of it.
 */
#include "platform/core/Random.h"

namespace thornvale {
namespace {

constinit std::uint64_t position = 1;

} // namespace

void Random::seed(std::uint64_t value)
{
    position = value;
}

double Random::next()
{
    // SplitMix64: neighbouring seeds give unrelated sequences.
    std::uint64_t bits = position += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    // A double holds 53 bits exactly, so the top 53 are scaled to stay below 1.
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

} // namespace thornvale
