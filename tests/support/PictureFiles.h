/*
 * Draws a plain rectangle and encodes it in memory, so that a test gets the bytes of a picture
 * without a file on disk.
 */
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <string>

namespace thornvale {

enum class PictureFormat { png, jpeg };

/// The bytes of a picture file in one colour, 0xAARRGGBB and not premultiplied.
inline std::string pictureFile(int width, int height, std::uint32_t color,
                               PictureFormat format = PictureFormat::png)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, color);
    // The memory stream cannot grow, so the encoded picture has to fit into these 65,536 bytes.
    std::string bytes(64 << 10, '\0');
    SDL_RWops* file = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (format == PictureFormat::png)
        IMG_SavePNG_RW(surface, file, 0);
    else
        IMG_SaveJPG_RW(surface, file, 0, 90);
    // The write position is the length of the file. It must be read before the stream is closed.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(file)));
    SDL_RWclose(file);
    SDL_FreeSurface(surface);
    return bytes;
}

} // namespace thornvale
