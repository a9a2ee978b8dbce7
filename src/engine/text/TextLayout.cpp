/*
 * Turns marked-up UTF-8 into coloured letters, then cuts these into lines and gives each letter
 * its x. The helpers take what they have read off the front of a view or span, and the loops run
 * until nothing is left. An empty text has no lines and no height.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <bit>

namespace kivra {

namespace {

using Letter = TextLayout::Letter;

/// Takes one UTF-8 character off the front; a broken one becomes "?".
char32_t TakeCharacter(std::string_view& text)
{
    // Needs a text that is not empty. The leading one bits of the first byte give the length: 0
    // for ASCII, 2 to 4 for longer characters, 1 for a stray continuation byte.
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return '?';
    // Keeps the payload bits of the lead byte. For C3 A9 that is 3, and 3 << 6 | 0x29 makes E9.
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read again as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return '?';
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

/// Takes a colour tag off the front, if there is one.
bool TakeTag(std::string_view& text, std::vector<Color>& colors)
{
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    // Colours nest, so closing one brings back the one around it. With none open, the tag stays
    // visible as text.
    if (text.starts_with(kClose) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(kClose.size());
        return true;
    }
    // A tag without an end or with an unreadable colour takes nothing, and its characters are
    // shown as they are.
    const size_t end = text.starts_with(kOpen) ? text.find('>') : text.npos;
    const auto color = end == text.npos ? std::nullopt : Color::Parse(text.substr(kOpen.size(), end - kOpen.size()));
    if (color) {
        colors.push_back(*color);
        text.remove_prefix(end + 1);
    }
    return color.has_value();
}

std::vector<Letter> Parse(std::string_view text)
{
    std::vector<Letter> letters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors))
            continue;
        // Dropping carriage returns makes CR LF count as one line break.
        if (const char32_t character = TakeCharacter(text); character != '\r')
            letters.push_back({character, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return letters;
}

/// Takes a line off the front, with the line feed or space that ends it.
TextLayout::Line TakeLine(const Font& font, std::span<Letter>& rest, float wrapWidth)
{
    size_t end = 0;
    // 0 means no space to break at. A space in first place is thus ignored too, which avoids an
    // empty line.
    size_t lastSpace = 0;
    float width = 0;
    for (; end < rest.size() && rest[end].character != '\n'; ++end) {
        if (rest[end].character == ' ')
            lastSpace = end;
        rest[end].x = width;
        width += font.Advance(rest[end].character, end + 1 < rest.size() ? rest[end + 1].character : 0);
        // Goes back to the last space and takes its x as the width, so the space is not counted.
        // With 0.5 per letter and a limit of 2, "ab cd" overflows at "d" and leaves "ab" with
        // width 1.
        if (width > wrapWidth && lastSpace > 0) {
            end = lastSpace;
            width = rest[end].x;
            break;
        }
    }
    TextLayout::Line line{{rest.begin(), rest.begin() + end}, width};
    // The limit matters for the last line, which has no character after it to skip.
    rest = rest.subspan(std::min(end + 1, rest.size()));
    return line;
}

} // namespace

TextLayout::TextLayout(const Font& font, std::string_view text, float wrapWidth)
{
    std::vector<Letter> letters = Parse(text);
    for (std::span<Letter> rest = letters; !rest.empty();)
        m_lines.push_back(TakeLine(font, rest, wrapWidth));
}

Vec2 TextLayout::Size() const
{
    float width = 0;
    for (const Line& line : m_lines)
        width = std::max(width, line.width);
    return {width, m_lines.size() * kLineHeight};
}

} // namespace kivra
