/*
 * Holds premultiplied pixels and derives variants from them. FromPixels converts straight-alpha
 * input row by row, while the constructor takes its pixels as already premultiplied. Greyed and
 * Silhouette are made on first use and kept, which works because the pixels never change.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

namespace kivra {
namespace {

template <class Change>
std::shared_ptr<const Texture> Recolored(const Texture& texture, Change change)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(texture.Width()) * texture.Height());
    // Rows are contiguous, so the row after the last marks the end of the pixels.
    std::transform(texture.Row(0), texture.Row(texture.Height()), pixels.begin(), change);
    return std::make_shared<Texture>(texture.Width(), texture.Height(), std::move(pixels));
}

uint32_t Premultiplied(uint32_t pixel)
{
    const uint32_t alpha = pixel >> 24;
    // Adding 127 rounds to the nearest value: 0x80ff0000 gives (255 * 128 + 127) / 255 = 128,
    // hence 0x80800000.
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xff) * alpha + 127) / 255 << shift; };
    return alpha == 0xff ? pixel : alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

Texture::Texture(int width, int height, std::vector<uint32_t> premultiplied)
    : m_width(width), m_height(height), m_pixels(std::move(premultiplied))
{
}

std::shared_ptr<const Texture> Texture::FromPixels(int width, int height, const void* pixels, int pitch)
{
    std::vector<uint32_t> copy(static_cast<size_t>(width) * height);
    for (ptrdiff_t y = 0; y < height; ++y) {
        // The pitch counts bytes and may include padding, so the step is taken on a char pointer.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(pixels) + y * pitch);
        std::transform(row, row + width, copy.begin() + y * width, Premultiplied);
    }
    return std::make_shared<Texture>(width, height, std::move(copy));
}

const std::shared_ptr<const Texture>& Texture::White()
{
    static const auto white = std::make_shared<const Texture>(1, 1, std::vector<uint32_t>{0xffffffff});
    return white;
}

const std::shared_ptr<const Texture>& Texture::Greyed() const
{
    if (!m_greyed) {
        m_greyed = Recolored(*this, [](uint32_t pixel) {
            // The weights add up to 256, so white stays 255 and the brightness can't exceed alpha,
            // which keeps the result premultiplied.
            const uint32_t brightness =
                ((pixel >> 16 & 0xff) * 77 + (pixel >> 8 & 0xff) * 150 + (pixel & 0xff) * 29) >> 8;
            return (pixel & 0xff000000) | brightness * 0x010101;
        });
    }
    return m_greyed;
}

const std::shared_ptr<const Texture>& Texture::Silhouette() const
{
    // Premultiplied white has alpha in all four channels: alpha 0x80 becomes 0x80808080.
    if (!m_silhouette)
        m_silhouette = Recolored(*this, [](uint32_t pixel) { return (pixel >> 24) * 0x01010101; });
    return m_silhouette;
}

bool Texture::SavePng(const std::string& path) const
{
    // The surface borrows the pixels instead of copying them, so freeing it leaves them alone;
    // freeing a null surface does nothing.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(Row(0)), m_width, m_height, 32,
                                                              m_width * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace kivra
