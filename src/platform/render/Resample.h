#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Image.h"

#include <cstddef>

namespace thornvale {

class InkMap;

/// Premultiplied pixels to paint on; `stride` counts pixels. Only the rows from `top` to `height` are
/// painted.
struct PixelView {
    std::uint32_t* pixels;
    int width;
    int height;
    std::ptrdiff_t stride;
    int top = 0;
};

/// Paints an image over the target through any transform, with bilinear sampling. Cairo has no fast path
/// for turned or mirrored images, and puppets and particles are nothing else. With a map of the image's
/// `ink`, its clear parts are passed over unread.
void resample(const Image& image, const Matrix& toTarget, double alpha, const PixelView& target,
              const InkMap* ink = nullptr);

} // namespace thornvale
