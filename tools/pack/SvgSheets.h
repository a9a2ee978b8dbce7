#pragma once

#include "tools/pack/SvgBounds.h"
#include "tools/pack/SvgFigure.h"

namespace kivra {

/// One picture cut from a sheet.
struct SheetPicture {
    std::string key;
    /// A complete SVG document.
    std::string svg;
    SvgBox box;
    /// Fractions of the box, from its bottom left corner.
    std::array<float, 2> pivot{0.5f, 0.5f};
    /// Left, top, right and bottom, in pixels.
    std::array<float, 4> slice{};
    std::string file;
    int line = 0;
};

/// Cuts SVG sheets, which may borrow from each other, into pictures that stand alone.
class SvgSheets {
public:
    explicit SvgSheets(Problems& problems) : m_problems(problems) {}

    void Add(const std::string& key, const std::string& file, std::string_view text);
    std::vector<SheetPicture> Split();
    /// Call it after Split.
    std::vector<SheetFigure> Figures();

private:
    struct Sheet {
        XmlElement root;
        std::map<std::string, const XmlElement*, std::less<>> byId;
    };

    void Inherit(Sheet& sheet);
    void Index(Sheet& sheet, const XmlElement& element);
    std::pair<const Sheet*, const XmlElement*> Find(const Sheet& sheet, std::string_view link, const XmlElement& user);
    XmlElement Expand(const Sheet& sheet, const XmlElement& element);
    void InlineUse(const Sheet& sheet, XmlElement& use);
    void InlineGradients(const Sheet& sheet, XmlElement& element);
    std::optional<SheetPicture> Cut(const Sheet& sheet, const XmlElement& element);
    std::vector<float> TakeNumbers(XmlElement& element, std::string_view attribute, size_t count, size_t otherCount);
    void Report(const XmlElement& element, std::string_view what);

    Problems& m_problems;
    std::map<std::string, Sheet, std::less<>> m_sheets;
    std::set<const XmlElement*> m_expanding;
    int m_gradientCount = 0;
};

} // namespace kivra
