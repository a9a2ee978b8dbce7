/*
 * Opens the same font bytes as two faces: one stays at a fixed large size and gives the measures,
 * the other is resized for drawing. Keeping them apart means that drawing a letter never changes
 * the size that measures are divided by. Rendered letters are kept in a map under character, pixel
 * size and rim width, so a repeated request returns the stored one. OnLoaded must have run without
 * error before anything is measured or drawn.
 */
#include "engine/text/Font.h"

#include "engine/assets/Assets.h"

#include <SDL_ttf.h>

namespace kivra {

REGISTER_ASSET(Font);

namespace {

constexpr int kMeasuringSize = 512;
/// In ems: room for the fattened letters.
constexpr float kLetterSpacing = 0.03f;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The next of a few sizes per doubling, so that growing text does not render its letters anew in every frame.
int RenderSize(float pixelSize)
{
    // Sizes go up by a factor of 2^(1/6), about 12%. For 30, log2 is 4.91, times 6 is 29.4,
    // rounded up to 30, and 2^(30/6) gives 32.
    constexpr float kSizesPerDoubling = 6;
    constexpr float kSmallest = 8;
    constexpr float kLargest = 256;
    const float steps = std::ceil(std::log2(Clamp(pixelSize, kSmallest, kLargest)) * kSizesPerDoubling);
    return RoundToInt(std::exp2(steps / kSizesPerDoubling));
}

} // namespace

struct Font::Face {
    // The bytes are not copied, so they must outlive the face. Font declares m_bytes before its
    // faces, which therefore are destroyed first.
    explicit Face(const std::string& bytes)
    {
        TTF_Init();
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kMeasuringSize);
        if (font)
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    ~Face()
    {
        // TTF_Init counts its calls, so the font must be closed before this face gives up its own
        // count.
        TTF_CloseFont(font);
        TTF_Quit();
    }

    Surface Draw(char32_t character, int outline) const
    {
        TTF_SetFontOutline(font, outline);
        return {TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface};
    }

    TTF_Font* font;
};

void Font::Describe(Schema<Font>& schema)
{
    schema.Required("bytes", &Font::m_bytes);
}

// Defined here, where Face is complete, because unique_ptr needs that to delete it.
Font::Font() = default;
Font::~Font() = default;

void Font::OnLoaded(const Value& source, Reader& reader)
{
    m_measuring = std::make_unique<Face>(m_bytes);
    m_drawing = std::make_unique<Face>(m_bytes);
    if (!m_measuring->font || !m_drawing->font)
        reader.Error(source, "not a TrueType font");
}

std::shared_ptr<Font> Font::Default()
{
    std::shared_ptr<Font> font = Assets::Get<Font>("fonts/main");
    if (!font)
        throw std::runtime_error("the font fonts/main is missing");
    return font;
}

float Font::CapitalHeight() const
{
    int top = 0;
    TTF_GlyphMetrics32(m_measuring->font, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return float(top) / kMeasuringSize;
}

float Font::Advance(char32_t character, char32_t next) const
{
    int advance = 0;
    TTF_GlyphMetrics32(m_measuring->font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    // Kerning is usually negative: an advance of 256 with kerning of -10 gives 246 / 512 + 0.03,
    // about 0.51 em.
    const int kerning = next ? TTF_GetFontKerningSizeGlyphs32(m_measuring->font, character, next) : 0;
    return float(advance + kerning) / kMeasuringSize + kLetterSpacing;
}

const Font::Glyph& Font::Render(char32_t character, float pixelSize, float spread) const
{
    const int size = RenderSize(pixelSize);
    const int rim = RoundToInt(spread * size);
    // The returned references stay valid because a map does not move its entries. A space or a
    // letter that fails to draw keeps its empty entry, without a texture, and is not tried again.
    const auto [entry, isNew] = m_glyphs.try_emplace({character, size, rim});
    if (!isNew || character == ' ')
        return entry->second;

    TTF_SetFontSize(m_drawing->font, size);
    // An outline is only a ring around the letter's edge: the letter itself fills it.
    const Surface ring = m_drawing->Draw(character, rim);
    // Drawn second, which leaves the outline at 0 for the metrics read below.
    const Surface letter = m_drawing->Draw(character, 0);
    if (!ring || !letter)
        return entry->second;
    // A clear margin keeps the edges smooth when the texture is stretched.
    const Surface whole(SDL_CreateRGBSurfaceWithFormat(0, ring->w + 2, ring->h + 2, 32, SDL_PIXELFORMAT_ARGB8888),
                        SDL_FreeSurface);
    // Transparent but white, so that filtering at the edges does not mix in a dark fringe.
    SDL_FillRect(whole.get(), nullptr, 0x00ffffff);
    const auto blit = [&](const Surface& part, int inset) {
        SDL_Rect place{inset, inset, 0, 0};
        SDL_BlitSurface(part.get(), nullptr, whole.get(), &place);
    };
    // With no rim the ring is the same picture as the letter, and blending both would thicken the
    // soft edges.
    if (rim > 0)
        blit(ring, 1);
    blit(letter, rim + 1);

    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(m_drawing->font, character, &left, nullptr, nullptr, &top, nullptr);
    // In pixels with y upward. The picture starts at the pen, or left of it for a letter that
    // reaches back, and at the ascent or the letter's top if that is higher. Rim and margin push
    // it further out: left 2, ascent 30 and rim 2 give (-3, 33).
    const Vec2 topLeft(std::min(left, 0) - rim - 1, std::max(TTF_FontAscent(m_drawing->font), top) + rim + 1);
    entry->second = {Texture::FromPixels(whole->w, whole->h, whole->pixels, whole->pitch),
                     {(topLeft - Vec2(0, whole->h)) / size, (topLeft + Vec2(whole->w, 0)) / size}};
    return entry->second;
}

} // namespace kivra
