/*
 * Turns PNG or JPEG bytes into premultiplied ARGB pixels. The size is read from the header first,
 * and only an image within the caller's limit reaches the SDL decoders.
 */
#include "platform/net/ImageDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <memory>

namespace thornvale {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The `sv` suffix keeps the embedded zero bytes, at which a plain literal would be cut off.
constexpr std::string_view PNG_START = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr std::string_view JPEG_START = "\xFF\xD8"sv;

// Reads past the end are cut short, giving 0 when nothing is left: the bytes 01 02 give 258.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), size))
        number = number << 8 | byte;
    return number;
}

/// The longer side that the header declares; 0 when the bytes are neither PNG nor JPEG.
std::uint32_t declaredSide(std::string_view bytes)
{
    if (bytes.starts_with(PNG_START))
        return std::max(bigEndian(bytes, PNG_START.size(), 4), bigEndian(bytes, PNG_START.size() + 4, 4));
    if (!bytes.starts_with(JPEG_START))
        return 0;

    // A JPEG file is a row of segments, each a marker and a length. Tables and notes precede the frame's.
    for (std::size_t at = JPEG_START.size();; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2)
            return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
        const bool table = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD;
        const bool note = marker >= 0xFFE0 && marker <= 0xFFFE;
        if (!table && !note)
            return 0;
    }
}

} // namespace

std::optional<Image> ImageDecoder::decode(std::string_view bytes, int maxSide)
{
    const std::uint32_t side = declaredSide(bytes);
    if (side == 0 || side > static_cast<std::uint32_t>(maxSide))
        return std::nullopt;

    // The bytes are not copied, so they must stay valid until loading is over.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface loaded(bytes.starts_with(PNG_START) ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source),
                         SDL_FreeSurface);
    SDL_RWclose(source);
    if (!loaded)
        return std::nullopt;
    const Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!argb)
        return std::nullopt;

    Image image{argb->w, argb->h, std::vector<std::uint32_t>(static_cast<std::size_t>(argb->w * argb->h))};
    // Source rows may be padded, hence `pitch`; the rows of `image` are packed at 4 bytes a pixel.
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), argb->w * 4);
    return image;
}

} // namespace thornvale
