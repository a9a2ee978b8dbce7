/*
 * Lays out text in ems, shrinks it to its rectangle and draws it letter by letter, outline first.
 * Fit does the measuring and caches its result, which TextArea, FittedFontSize and DrawLetters
 * share, so they agree on one size.
 */
#include "engine/ui/Label.h"

#include "engine/text/Font.h"

namespace kivra {

REGISTER_COMPONENT(Label);

namespace {

/// In ems: how much every letter is fattened, and how far its outline hangs below it as a shadow.
constexpr float kWeight = 0.02f;
constexpr float kShadowDrop = 0.035f;
constexpr float kShrinkStep = 0.94f;
constexpr int kMostShrinkSteps = 60;

} // namespace

void Label::Describe(Schema<Label>& schema)
{
    schema.Base<Graphic>();
    schema.Field("text", &Label::m_text);
    schema.Field("font", &Label::m_font);
    FIELD(fontSize);
    FIELD(align);
    FIELD(wrap);
    FIELD(maxWidth);
    FIELD(outline);
    FIELD(outlineColor);
}

Vec2 Label::PreferredSize() const
{
    // The layout works in ems, so the width is divided by the font size and the result multiplied
    // back: 480 units at size 48 wrap at 10 ems.
    return TextLayout(Typeface(), m_text, maxWidth / fontSize).Size() * fontSize;
}

float Label::FittedFontSize() const
{
    return Fit().fontSize;
}

Rect Label::TextArea() const
{
    return AlignIn(Area(), Fit().layout.Size() * Fit().fontSize, align);
}

void Label::Draw(DrawList& list)
{
    if (m_text.empty() || color.a <= 0)
        return;
    // Overlapping outlines add up, so they fade faster than the letters.
    if (outline > 0)
        DrawLetters(list, kWeight + outline, kShadowDrop, outlineColor.WithAlpha(outlineColor.a * color.a * color.a));
    // Without a plain colour each letter keeps its own, and drawing last puts the letters over the
    // outline.
    DrawLetters(list, kWeight, 0, std::nullopt);
}

Rect Label::LooseArea() const
{
    // Aligning in an empty area at the origin puts Center text around the origin and makes Left
    // text start there.
    return AlignIn({}, Fit().layout.Size() * fontSize, align);
}

const Font& Label::Typeface() const
{
    if (!m_typeface)
        m_typeface = m_font ? m_font : Font::Default();
    return *m_typeface;
}

const Label::Fitted& Label::Fit() const
{
    const Ref<UiRect> rect = Get<UiRect>();
    const Vec2 room = rect ? rect->Size() : Vec2(maxWidth, kInfinity);
    // Whatever changes the layout must be compared here, or a stale one is drawn.
    if (m_fitted.text == m_text && m_fitted.room == room && m_fitted.wantedSize == fontSize && m_fitted.wrap == wrap)
        return m_fitted;

    // A little extra room, so that rounding does not shrink text that fits exactly.
    constexpr float kSlack = 1.001f;
    m_fitted = {m_text, room, fontSize, wrap, fontSize};
    // Each size needs a new layout, since smaller letters wrap later. Size 48 is followed by
    // 45.12; after 60 steps, at about 2.4% of the wanted size, the text is accepted even if it is
    // still too large.
    for (int step = 0;; ++step, m_fitted.fontSize *= kShrinkStep) {
        const Vec2 ems = room * (kSlack / m_fitted.fontSize);
        m_fitted.layout = TextLayout(Typeface(), m_text, wrap ? ems.x : kInfinity);
        const Vec2 needed = m_fitted.layout.Size();
        if (!rect || (needed.x <= ems.x && needed.y <= ems.y) || step == kMostShrinkSteps)
            return m_fitted;
    }
}

void Label::DrawLetters(DrawList& list, float spread, float drop, std::optional<Color> plain) const
{
    const Font& font = Typeface();
    const Fitted& fitted = Fit();
    const Rect block = TextArea();
    const float pixelSize = list.PixelsPerUnit(Object().Pose()) * fitted.fontSize;
    if (!(pixelSize >= 1))
        return;

    // In ems, from the top left of the text.
    const Affine pose =
        Object().Pose() * Affine::From({block.min.x, block.max.y}, 0, {fitted.fontSize, fitted.fontSize});
    const float width = fitted.layout.Size().x;
    // This centres capitals in the line. With a line height of 1.2 and capitals of 0.7 the
    // baseline is at -0.95, leaving 0.25 above and below them.
    float baseline = -(TextLayout::kLineHeight + font.CapitalHeight()) / 2 - drop;
    for (const TextLayout::Line& line : fitted.layout.Lines()) {
        const float indent = (width - line.width) * AnchorSpan(align).Center().x;
        for (const TextLayout::Letter& letter : line.letters) {
            const Font::Glyph& glyph = font.Render(letter.character, pixelSize, spread);
            if (!glyph.texture)
                continue;
            const Vec2 pen{indent + letter.x, baseline};
            const Color face = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
            list.DrawTexture(glyph.texture, pose, {pen + glyph.area.min, pen + glyph.area.max},
                             {.tint = plain.value_or(face)});
        }
        baseline -= TextLayout::kLineHeight;
    }
}

} // namespace kivra
