#pragma once

#include "engine/base/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

namespace kivra {

/// A typeface. Measures are in ems: multiples of the font size.
class Font final : public Asset {
public:
    /// A character's white pixels, and where they lie from the pen's place on the baseline.
    struct Glyph {
        std::shared_ptr<const Texture> texture;
        Rect area;
    };

    static void Describe(Schema<Font>& schema);

    Font();
    ~Font() override;
    void OnLoaded(const Value& source, Reader& reader) override;

    /// The game's own font.
    static std::shared_ptr<Font> Default();

    float CapitalHeight() const;
    /// How far the pen moves from `character` to `next` (0 at the end of a line).
    float Advance(char32_t character, char32_t next) const;
    /// For showing at about `pixelSize` screen pixels per em, fattened all round by `spread` ems.
    const Glyph& Render(char32_t character, float pixelSize, float spread) const;

private:
    struct Face;

    /// A whole TrueType file.
    std::string m_bytes;
    std::unique_ptr<Face> m_measuring;
    std::unique_ptr<Face> m_drawing;
    mutable std::map<std::tuple<char32_t, int, int>, Glyph> m_glyphs;
};

} // namespace kivra
