#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>

union SDL_Event;

namespace thornvale {

/// Hands a key, pointer, touch or focus event on to `Input`. `toStage` maps the window's coordinates, and
/// `windowSize` is in those.
void feedInput(const SDL_Event& event, const Matrix& toStage, Point windowSize);

/// The key that `feedInput` reads as `code`: a key code of the window system.
std::int32_t keySymbolOf(int code);

} // namespace thornvale
