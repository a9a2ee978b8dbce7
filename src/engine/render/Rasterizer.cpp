/*
 * Paints a draw list into a buffer of 32-bit pixels on the CPU. Rasterize fills the background and
 * then paints the shapes in list order, so later ones cover earlier ones. For each shape,
 * PaintShape sets up a Blender and two Gradients, asks SpanOf for the pixels of each row, and
 * fills them by one of three routes, depending on the texture and on how it lies. Colours carry
 * their alpha multiplied in throughout, and the frame stays opaque. The clip is what bounds the
 * writes, so it must lie within the frame.
 */
#include "engine/render/Rasterizer.h"

namespace kivra {
namespace {

/// A pixel with 16 bits to each channel (A, G, R, B from the top), so that one multiplication scales all four.
using Wide = uint64_t;

constexpr Wide kChannels = 0x00ff00ff00ff00ff;
constexpr uint32_t kOpaque = 0xff000000;
constexpr int kFractionBits = 16;

Wide Widen(uint32_t pixel)
{
    // 0x11223344 becomes 0x0011003300220044: the spare byte above each channel takes the carries
    // of sums and products.
    return (pixel | Wide{pixel} << 24) & kChannels;
}

uint32_t Narrow(Wide pixel)
{
    // Each channel must be back within 8 bits, or its excess would run into another one.
    return static_cast<uint32_t>(pixel | pixel >> 24);
}

/// `amount` runs from 0 to 256.
Wide Between(Wide from, Wide to, uint32_t amount)
{
    // The two weights add up to 256, so a channel reaches at most 255 * 256, which still fits its
    // 16 bits.
    return (from * (256 - amount) + to * amount) >> 8 & kChannels;
}

/// Lays tinted source pixels over the frame, or adds them to it.
class Blender {
public:
    Blender(Color tint, bool additive) : m_additive(additive)
    {
        const float alpha = std::clamp(tint.a, 0.0f, 1.0f);
        // Factors are out of 256, so that a full channel leaves a pixel unchanged after the shift
        // by 8. Alpha is multiplied into the colours too, which keeps tinted pixels premultiplied.
        const auto factor = [&](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * alpha * 256); };
        m_alpha = factor(1);
        m_red = factor(tint.r);
        m_green = factor(tint.g);
        m_blue = factor(tint.b);
        // No colour factor exceeds the alpha factor, so three full colours mean full alpha as
        // well.
        m_tinted = m_red + m_green + m_blue < 3 * 256;
    }

    uint32_t Tint(uint32_t pixel) const
    {
        if (!m_tinted)
            return pixel;
        return (pixel >> 24) * m_alpha >> 8 << 24 | (pixel >> 16 & 0xff) * m_red >> 8 << 16 |
               (pixel >> 8 & 0xff) * m_green >> 8 << 8 | (pixel & 0xff) * m_blue >> 8;
    }

    void Put(uint32_t source, uint32_t& target) const
    {
        if (m_additive) {
            const Wide sum = Widen(source) + Widen(target);
            // A channel that overflows has its ninth bit set, and multiplying that bit by 0xff
            // floods the channel: 200 + 100 is 300, which ends as 255.
            target = Narrow((sum | (sum >> 8 & kChannels) * 0xff) & kChannels);
        } else if (source >= kOpaque) {
            target = source;
        } else {
            // The source already holds its share, so only the target is scaled. A source channel
            // no greater than its alpha cannot overflow the sum: with alpha 128, a target of 255
            // shrinks to 127, and 128 + 127 is 255.
            target = (source + Narrow(Widen(target) * (256 - (source >> 24)) >> 8 & kChannels)) | kOpaque;
        }
    }

    void Fill(uint32_t source, uint32_t* begin, uint32_t* end) const
    {
        if (source >= kOpaque && !m_additive)
            std::fill(begin, end, source);
        else if (source != 0)
            std::for_each(begin, end, [&](uint32_t& target) { Put(source, target); });
    }

private:
    uint32_t m_alpha, m_red, m_green, m_blue;
    bool m_tinted;
    bool m_additive;
};

/// The two texels on either side of a fixed-point coordinate, and the second one's share out of 256.
struct Neighbours {
    Neighbours(int64_t coordinate, int size)
    {
        // Coordinates beyond the texture repeat its edge texels, and at the last texel both
        // neighbours are the same one.
        const int64_t inside = std::clamp<int64_t>(coordinate, 0, int64_t{size - 1} << kFractionBits);
        first = static_cast<int>(inside >> kFractionBits);
        second = std::min(first + 1, size - 1);
        // The top 8 bits of the fraction: 0x18000 is 1.5, which gives texel 1 and a share of 128.
        share = inside >> (kFractionBits - 8) & 0xff;
    }

    int first, second;
    uint32_t share;
};

/// A texture coordinate as a linear function of the screen position, in texels.
struct Gradient {
    // Halves are added for the pixel's centre and taken off for the texel's, so a picture shown at
    // its own size on whole pixels hits texels exactly and stays sharp.
    int64_t At(int x, int y) const { return Fixed(origin + perX * (x + 0.5) + perY * (y + 0.5) - 0.5); }
    static int64_t Fixed(double value)
    {
        // Very thin shapes have huge gradients; the clamp keeps the conversion to an integer
        // within range.
        return static_cast<int64_t>(std::clamp(value, -1e9, 1e9) * (1 << kFractionBits));
    }

    double origin, perX, perY;
};

Gradient GradientOf(const DrawList::Shape& shape, float Vec2::*axis, int texels)
{
    const auto& [a, b, c, unused] = shape.corners;
    const Vec2 ab = b.position - a.position, ac = c.position - a.position;
    // Three corners settle the linear function, and the fourth follows because four-cornered
    // shapes are parallelograms. The divisor is the cross product of two edges. A texture 50
    // texels wide laid across 100 pixels gets a `perX` of 0.5.
    const double scale = texels / (double{ab.x} * ac.y - double{ab.y} * ac.x);
    const double toB = b.uv.*axis - a.uv.*axis, toC = c.uv.*axis - a.uv.*axis;
    const double perX = (toB * ac.y - toC * ab.y) * scale, perY = (toC * ab.x - toB * ac.x) * scale;
    return {a.uv.*axis * texels - perX * a.position.x - perY * a.position.y, perX, perY};
}

uint32_t Sample(const uint32_t* upper, const uint32_t* lower, const Neighbours& column, uint32_t lowerShare)
{
    const uint32_t a = upper[column.first], b = upper[column.second], c = lower[column.first], d = lower[column.second];
    // Equal texels need no mixing, which spares flat areas the three blends.
    if (a == b && a == c && a == d)
        return a;
    return Narrow(
        Between(Between(Widen(a), Widen(b), column.share), Between(Widen(c), Widen(d), column.share), lowerShare));
}

/// A span that runs along a row of the texture. Flat art is mostly stretches of one colour: those are filled at once.
void PaintLevelSpan(const Texture& texture, const Blender& blender, int64_t u, int64_t step, int64_t v, uint32_t* pixel,
                    uint32_t* end)
{
    const Neighbours row(v, texture.Height());
    const uint32_t *upper = texture.Row(row.first), *lower = texture.Row(row.second);
    while (pixel < end) {
        const Neighbours column(u, texture.Width());
        const uint32_t colour = blender.Tint(Sample(upper, lower, column, row.share));
        int64_t count = 1;
        // Looking ahead works for steps to the right; mirrored or constant spans go pixel by
        // pixel.
        if (step > 0) {
            // The search stops just past the last texel that this span can touch, so a short span
            // doesn't scan a wide row.
            const int limit =
                static_cast<int>(std::min<int64_t>(((u + step * (end - pixel)) >> kFractionBits) + 2, texture.Width()));
            int flatEnd = column.first + 1;
            // Both rows must stay the same, since a sample mixes the two.
            while (flatEnd < limit && upper[flatEnd] == upper[column.first] && lower[flatEnd] == lower[column.first])
                ++flatEnd;
            if (flatEnd > column.first + 2)
                count = std::clamp<int64_t>(((int64_t{flatEnd - 1} << kFractionBits) - u) / step, 1, end - pixel);
        }
        blender.Fill(colour, pixel, pixel + count);
        pixel += count;
        u += step * count;
    }
}

/// The first pixel whose centre is at or after `edge`: shapes that share an edge neither overlap nor leave a gap.
int PixelAfter(float edge)
{
    // An edge at 2.5 gives pixel 2, whose centre lies on it; one at 2.6 gives pixel 3.
    return static_cast<int>(std::ceil(edge - 0.5f));
}

/// Where the line through the centres of pixel row `y` enters and leaves the shape, within its clip.
std::pair<int, int> SpanOf(const DrawList::Shape& shape, int y)
{
    const float line = y + 0.5f;
    // Starting with the sides swapped makes a row that crosses no edge come out empty.
    float left = shape.clip.max.x, right = shape.clip.min.x;
    for (int i = 0, previous = shape.cornerCount - 1; i < shape.cornerCount; previous = i++) {
        Vec2 top = shape.corners[previous].position, bottom = shape.corners[i].position;
        if (top.y > bottom.y)
            std::swap(top, bottom);
        // Counting the top end but not the bottom one gives a shared corner to one edge, and skips
        // level edges, which would divide by zero below.
        if (line < top.y || line >= bottom.y)
            continue;
        const float x = top.x + (bottom.x - top.x) * (line - top.y) / (bottom.y - top.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {PixelAfter(std::max(left, shape.clip.min.x)), PixelAfter(std::min(right, shape.clip.max.x))};
}

void PaintShape(const DrawList::Shape& shape, uint32_t* pixels, int stride)
{
    const Texture& texture = *shape.texture;
    const Blender blender(shape.tint, shape.additive);
    const Gradient u = GradientOf(shape, &Vec2::x, texture.Width()), v = GradientOf(shape, &Vec2::y, texture.Height());
    const int64_t uStep = Gradient::Fixed(u.perX), vStep = Gradient::Fixed(v.perX);
    const bool plain = texture.Width() == 1 && texture.Height() == 1;

    // The highest corner has the smallest y, as y runs down. The span leaves out the unused fourth
    // corner of a triangle.
    const auto [highest, lowest] = std::ranges::minmax(std::span(shape.corners.data(), shape.cornerCount), {},
                                                       [](const Corner& corner) { return corner.position.y; });
    const int endRow = PixelAfter(std::min(lowest.position.y, shape.clip.max.y));
    for (int y = PixelAfter(std::max(highest.position.y, shape.clip.min.y)); y < endRow; ++y) {
        const auto [begin, end] = SpanOf(shape, y);
        if (begin >= end)
            continue;
        uint32_t* line = pixels + static_cast<ptrdiff_t>(y) * stride;
        // Each row computes its start afresh, so the rounding of the fixed-point steps adds up
        // along one row at most.
        int64_t atU = u.At(begin, y), atV = v.At(begin, y);
        if (plain) {
            blender.Fill(blender.Tint(texture.At(0, 0)), line + begin, line + end);
        } else if (vStep == 0) {
            PaintLevelSpan(texture, blender, atU, uStep, atV, line + begin, line + end);
        } else {
            for (int x = begin; x < end; ++x, atU += uStep, atV += vStep) {
                const Neighbours row(atV, texture.Height()), column(atU, texture.Width());
                if (const uint32_t texel = Sample(texture.Row(row.first), texture.Row(row.second), column, row.share))
                    blender.Put(blender.Tint(texel), line[x]);
            }
        }
    }
}

} // namespace

void Rasterize(const DrawList& list, uint32_t* pixels, int stride)
{
    // The background is white tinted by its colour, so its alpha darkens it before the pixel is
    // made opaque.
    const uint32_t background = Blender(list.Background(), false).Tint(0xffffffff) | kOpaque;
    for (ptrdiff_t y = 0; y < list.Height(); ++y)
        std::fill_n(pixels + y * stride, list.Width(), background);
    for (const DrawList::Shape& shape : list.Shapes())
        PaintShape(shape, pixels, stride);
}

} // namespace kivra
