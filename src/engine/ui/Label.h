#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace kivra {

/// Text, on a canvas or in the level. In a UiRect it wraps, and shrinks until it fits; without one it is aligned on the
/// object's origin. `<color=#rrggbb>...</color>` colours a part.
class Label final : public Graphic {
public:
    static void Describe(Schema<Label>& schema);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    void SetText(int number) { m_text = std::to_string(number); }

    /// At the full font size, wrapped only at `maxWidth`.
    Vec2 PreferredSize() const override;
    /// The font size after shrinking.
    float FittedFontSize() const;
    /// Where the text lies, in the object's own space.
    Rect TextArea() const;
    void Draw(DrawList& list) override;

    /// In local units.
    float fontSize = 48;
    Anchor align = Anchor::Center;
    bool wrap = true;
    float maxWidth = kInfinity;
    /// Thickness, as a share of the font size.
    float outline = 0.09f;
    Color outlineColor = Color::Hex(0x2b2233);

private:
    struct Fitted {
        std::string text;
        Vec2 room;
        float wantedSize = 0;
        bool wrap = false;
        float fontSize = 0;
        TextLayout layout;
    };

    Rect LooseArea() const override;
    const Font& Typeface() const;
    const Fitted& Fit() const;
    void DrawLetters(DrawList& list, float spread, float drop, std::optional<Color> plain) const;

    std::string m_text;
    std::shared_ptr<Font> m_font;
    mutable std::shared_ptr<Font> m_typeface;
    mutable Fitted m_fitted;
};

} // namespace kivra
