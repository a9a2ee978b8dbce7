#pragma once

#include "engine/base/Math.h"

namespace kivra {

class Font;

/// A text broken into lines, measured in ems. It understands `<color=#rrggbb>`, `<color=#rrggbbaa>` and `</color>`.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.2f;

    struct Letter {
        char32_t character = 0;
        std::optional<Color> color;
        /// From the start of its line.
        float x = 0;
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    TextLayout() = default;
    /// Breaks at line feeds, and at spaces to stay within `wrapWidth`; a longer word is left whole.
    TextLayout(const Font& font, std::string_view text, float wrapWidth = kInfinity);

    const std::vector<Line>& Lines() const { return m_lines; }
    Vec2 Size() const;

private:
    std::vector<Line> m_lines;
};

} // namespace kivra
