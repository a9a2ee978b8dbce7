/*
 * Decodes the SVG or PNG bytes of a picture into textures when they are first asked for. Pixels
 * turns the zoom into a step, looks that step up in the picture's cache, and on a miss decodes the
 * bytes and passes the surface to TakePixels. A PNG has the single step 0, while a drawing gets
 * one texture per step used.
 */
#include "engine/render/Picture.h"

#include "engine/base/Log.h"

#include <SDL_image.h>

namespace kivra {
namespace {

// Drawings are rendered at zooms of 2^(step / 2), so that a changing scale reuses a handful of textures.
constexpr int kSmallestStep = -6;
constexpr int kLargestStep = 5;
constexpr float kLargestSide = 4096;
/// A zoom this little above a step still uses it.
constexpr float kStepTolerance = 0.1f;

std::shared_ptr<const Texture> TakePixels(SDL_Surface* loaded)
{
    // Takes over `loaded`, which may be null after a failed decode. The conversion puts alpha in
    // the top byte, then red, green and blue.
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!surface || surface->w < 1 || surface->h < 1) {
        Log::Error("A picture cannot be decoded: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        // A transparent pixel stands in for the picture; the caller caches it, so a bad file is
        // not decoded again at this step.
        return std::make_shared<Texture>(1, 1, std::vector<uint32_t>{0});
    }
    auto texture = Texture::FromPixels(surface->w, surface->h, surface->pixels, surface->pitch);
    SDL_FreeSurface(surface);
    return texture;
}

} // namespace

REGISTER_ASSET(Picture);

void Picture::Describe(Schema<Picture>& schema)
{
    schema.Required("bytes", &Picture::m_bytes);
    schema.Field("pixelSize", &Picture::m_pixelSize);
    schema.Field("pivot", &Picture::m_pivot);
    schema.Field("border", &Picture::m_border);
}

Rect Picture::Area() const
{
    const Vec2 size = Size();
    const Vec2 corner{-m_pivot.x * size.x, -m_pivot.y * size.y};
    return {corner, corner + size};
}

const std::shared_ptr<const Texture>& Picture::Pixels(float zoom) const
{
    const bool isDrawing = !m_bytes.starts_with("\x89PNG");
    // The largest step that keeps the longer side within the limit: 1000 pixels allow step 4,
    // which is 4000 pixels.
    const float largestStep = std::floor(2 * std::log2(kLargestSide / std::max({m_pixelSize.x, m_pixelSize.y, 1.0f})));
    // Rounding up favours shrinking a texture over enlarging it: a zoom of 1.5 takes step 2,
    // rendered at 2, but 1.45 is within the tolerance of step 1, rendered at about 1.41.
    const float wantedStep = std::min(std::ceil(2 * std::log2(zoom) - kStepTolerance), largestStep);
    const int step = isDrawing ? static_cast<int>(std::clamp<float>(wantedStep, kSmallestStep, kLargestStep)) : 0;

    std::shared_ptr<const Texture>& texture = m_textures[step];
    if (!texture) {
        SDL_RWops* file = SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size()));
        const Vec2 size = m_pixelSize * std::exp2(step / 2.0f);
        // The decoder keeps the proportions; asking by the shorter side leaves the least unused margin.
        const auto side = [](float own, float other) { return own <= other ? static_cast<int>(std::ceil(own)) : 0; };
        texture = TakePixels(isDrawing ? IMG_LoadSizedSVG_RW(file, side(size.x, size.y), side(size.y, size.x))
                                       : IMG_Load_RW(file, 0));
        // The loaders leave the stream open, so it is closed here whether or not decoding worked.
        if (file)
            SDL_RWclose(file);
    }
    return texture;
}

} // namespace kivra
