/*
 * Resolves what SVG sheets borrow from each other and writes their elements out as SVG documents
 * that stand alone. Split merges base sheets into those that name them, then indexes ids, then
 * cuts. The index holds pointers into the element trees, so no tree may change once it is built.
 * Cut gets a copy from Expand, which recursively replaces uses and gradient links by copies of
 * what Find returns, and then frames it with box, pivot and slice. Figures reads the same merged
 * trees.
 */
#include "tools/pack/SvgSheets.h"

#include <sstream>

namespace kivra {
namespace {

using ColorSwaps = std::map<std::string, std::string, std::less<>>;

// Goes on the group around a drawing, and only where the sheet's root does not set the attribute,
// so an element's own values still win.
const std::pair<const char*, const char*> kDefaultStyle[] = {{"fill", "none"},
                                                             {"stroke", "#2b2233"},
                                                             {"stroke-width", "3"},
                                                             {"stroke-linejoin", "round"},
                                                             {"stroke-linecap", "round"}};

/// The box of a picture without shapes, such as the hat of a skin that wears none.
constexpr SvgBox kBlank{0, 0, 1, 1};

const std::set<std::string_view> kDrawable = {
    "g",        "use",  "path",           "rect",           "circle", "ellipse", "polygon",
    "polyline", "line", "linearGradient", "radialGradient", "stop",   "defs"};

bool IsGradient(const XmlElement& element)
{
    return element.name.ends_with("Gradient");
}

ColorSwaps ParseSwaps(const std::string& text)
{
    ColorSwaps swaps;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        swaps[word.substr(0, word.find(':'))] = word.substr(word.find(':') + 1);
    return swaps;
}

std::string Swapped(const std::string& color, const ColorSwaps& swaps)
{
    const auto found = swaps.find(color);
    return found == swaps.end() ? color : found->second;
}

void Recolor(XmlElement& element, const ColorSwaps& swaps)
{
    if (swaps.empty())
        return;
    std::string laterSwaps;
    // A recolor attribute further down has yet to be applied, so its colours must follow the
    // change. After red:green here, a waiting 'red:blue' becomes 'green:blue' and still finds the
    // fill that was red.
    for (const auto& [from, to] : ParseSwaps(element.Take("recolor")))
        laterSwaps += Swapped(from, swaps) + ':' + Swapped(to, swaps) + ' ';
    if (!laterSwaps.empty())
        element.attributes["recolor"] = laterSwaps;
    for (auto& [name, value] : element.attributes)
        if (name == "fill" || name == "stroke" || name == "stop-color")
            value = Swapped(value, swaps);
    for (XmlElement& child : element.children)
        Recolor(child, swaps);
}

/// The rasteriser takes a plain number for pixels even where it means a fraction of the shape.
void SpellFractionsAsPercentages(XmlElement& gradient)
{
    if (gradient.Get("gradientUnits") == "userSpaceOnUse")
        return;
    if (gradient.name == "radialGradient")
        for (const char* name : {"cx", "cy", "r"})
            gradient.attributes.emplace(name, "50%");
    // Only single bare numbers change: 0.25 becomes 25%, while a gradientTransform such as
    // 'rotate(45)' does not start with a number and stays.
    for (auto& [name, value] : gradient.attributes)
        if (const auto numbers = SvgNumbers(value); name != "id" && numbers.size() == 1 && !value.ends_with('%'))
            value = fmt::format("{}%", numbers[0] * 100);
}

} // namespace

void SvgSheets::Add(const std::string& key, const std::string& file, std::string_view text)
{
    if (auto root = ParseXml(text, file, m_problems))
        m_sheets[key].root = std::move(*root);
}

std::vector<SheetPicture> SvgSheets::Split()
{
    for (auto& [key, sheet] : m_sheets)
        Inherit(sheet);
    // All sheets are indexed before the first cut, as a link may lead into a sheet that comes
    // later in the map.
    for (auto& [key, sheet] : m_sheets)
        Index(sheet, sheet.root);

    std::vector<SheetPicture> pictures;
    for (const auto& [key, sheet] : m_sheets) {
        const XmlElement& root = sheet.root;
        if (const auto view = SvgNumbers(root.Get("viewBox")); view.size() == 4) {
            pictures.push_back({.key = key,
                                .svg = ToXml(root),
                                .box = {view[0], view[1], view[2], view[3]},
                                .file = root.file,
                                .line = root.line});
            continue;
        }
        for (const XmlElement& element : root.children) {
            const std::string_view id = element.Get("id");
            // Where an element overrides an inherited one, byId points to the later of the two,
            // and the other is passed over.
            if (id.empty() || IsGradient(element) || IsBareBone(root, element) ||
                sheet.byId.find(id)->second != &element)
                continue;
            if (auto picture = Cut(sheet, element)) {
                picture->key = fmt::format("{}#{}", key, id);
                pictures.push_back(std::move(*picture));
            }
        }
    }
    return pictures;
}

std::vector<SheetFigure> SvgSheets::Figures()
{
    std::vector<SheetFigure> figures;
    for (const auto& [key, sheet] : m_sheets)
        if (sheet.root.Has("figure"))
            figures.push_back(ReadFigure(key, sheet.root, m_problems));
    return figures;
}

// Taking 'from' off first means that a sheet is merged once, however often it is reached, and that
// a ring of sheets ends the recursion.
void SvgSheets::Inherit(Sheet& sheet)
{
    XmlElement& root = sheet.root;
    const std::string from = root.Take("from");
    if (from.empty())
        return;
    const auto base = m_sheets.find(from);
    if (base == m_sheets.end())
        return Report(root, fmt::format("unknown sheet '{}'", from));
    Inherit(base->second);
    XmlElement inherited = base->second.root;
    Recolor(inherited, ParseSwaps(root.Take("recolor")));
    // merge keeps the attributes the sheet already has. The inherited children go in front, so
    // that the sheet's own come later and win in Index.
    root.attributes.merge(inherited.attributes);
    root.children.insert(root.children.begin(), inherited.children.begin(), inherited.children.end());
}

void SvgSheets::Index(Sheet& sheet, const XmlElement& element)
{
    if (element.Has("id")) {
        const XmlElement*& indexed = sheet.byId[std::string(element.Get("id"))];
        // An element copied from a base sheet keeps that sheet's file, so overriding it is not
        // reported, while repeating an id within one file is.
        if (indexed && indexed->file == element.file)
            Report(element, fmt::format("the id '{}' is used twice", element.Get("id")));
        indexed = &element;
    }
    for (const XmlElement& child : element.children)
        Index(sheet, child);
}

// '#hat' is looked up in the sheet at hand, 'pets#hat' in the sheet 'pets'. The owner comes back
// too, because links inside the target belong to its sheet. On failure both pointers are null and
// the problem is already reported.
std::pair<const SvgSheets::Sheet*, const XmlElement*> SvgSheets::Find(const Sheet& sheet, std::string_view link,
                                                                      const XmlElement& user)
{
    const size_t hash = link.find('#');
    const Sheet* owner = &sheet;
    if (hash != 0) {
        const auto other = m_sheets.find(link.substr(0, hash));
        owner = other == m_sheets.end() ? nullptr : &other->second;
    }
    if (owner)
        if (const auto found = owner->byId.find(link.substr(hash + 1)); found != owner->byId.end())
            return {owner, found->second};
    Report(user, fmt::format("unknown element '{}'", link));
    return {};
}

XmlElement SvgSheets::Expand(const Sheet& sheet, const XmlElement& element)
{
    XmlElement copy{element.name, element.attributes, {}, element.file, element.line};
    // The element may be drawn several times in one picture, which would repeat its id.
    copy.Take("id");
    if (!kDrawable.contains(element.name))
        Report(element, fmt::format("<{}> cannot be drawn", element.name));
    // Holds the elements that are being expanded right now. Erasing on the way out lets an element
    // be used twice side by side, though not within itself.
    if (!m_expanding.insert(&element).second) {
        Report(element, "this element uses itself");
        return copy;
    }
    if (copy.name == "use")
        InlineUse(sheet, copy);
    for (const XmlElement& child : element.children)
        if (child.name != "defs" && !IsGradient(child))
            copy.children.push_back(Expand(sheet, child));
    InlineGradients(sheet, copy);
    // Comes last so that the swaps reach the children, the used elements and the gradient copies.
    // If InlineGradients wrapped the element, copy is now the wrapper and carries the recolor
    // attribute.
    Recolor(copy, ParseSwaps(copy.Take("recolor")));
    m_expanding.erase(&element);
    return copy;
}

void SvgSheets::InlineUse(const Sheet& sheet, XmlElement& use)
{
    use.name = "g";
    if (use.Has("x") || use.Has("y")) {
        use.attributes.insert({{"x", "0"}, {"y", "0"}});
        // x and y shift the content inside the use's own transform, so the translation goes at the
        // end of the list.
        use.attributes["transform"] += fmt::format(" translate({} {})", use.Take("x"), use.Take("y"));
    }
    const auto [owner, target] = Find(sheet, use.Take("href"), use);
    if (!target)
        return;
    XmlElement& used = use.children.emplace_back(Expand(*owner, *target));
    // Cut reads these from the outermost element only, so they move up from the target; emplace
    // lets the use's own values win.
    for (const char* framing : {"box", "pivot", "slice"})
        if (used.Has(framing))
            use.attributes.emplace(framing, used.Take(framing));
}

// Each user gets a copy of the gradient, placed before it, so that it can be recoloured on its own.
void SvgSheets::InlineGradients(const Sheet& sheet, XmlElement& element)
{
    constexpr std::string_view kOpening = "url(";
    XmlElement gradients{.name = "defs"};
    for (auto& [name, paint] : element.attributes) {
        if (!paint.starts_with(kOpening))
            continue;
        // Strips 'url(' and the closing bracket: 'url(#sky)' has 9 characters, and the 9 - 4 - 1 =
        // 4 in the middle are '#sky'.
        const auto [owner, source] =
            Find(sheet, paint.substr(kOpening.size(), paint.size() - kOpening.size() - 1), element);
        if (!source)
            continue;
        XmlElement& gradient = gradients.children.emplace_back(*source);
        SpellFractionsAsPercentages(gradient);
        gradient.attributes["id"] = fmt::format("g{}", ++m_gradientCount);
        paint = fmt::format("url(#g{})", m_gradientCount);
    }
    if (gradients.children.empty())
        return;
    XmlElement group{.name = "g", .file = element.file, .line = element.line};
    // The group takes the element's place, so Expand and Cut must find these on it.
    for (const char* own : {"box", "pivot", "slice", "recolor"})
        if (element.Has(own))
            group.attributes[own] = element.Take(own);
    group.children = {std::move(gradients), std::move(element)};
    element = std::move(group);
}

std::optional<SheetPicture> SvgSheets::Cut(const Sheet& sheet, const XmlElement& element)
{
    // Gradient ids start again at g1 for each picture, so its SVG does not depend on what was cut
    // before.
    m_gradientCount = 0;
    XmlElement drawing = Expand(sheet, element);
    const std::vector<float> box = TakeNumbers(drawing, "box", 2, 4);
    const std::vector<float> slice = TakeNumbers(drawing, "slice", 1, 4);
    std::vector<float> pivot = TakeNumbers(drawing, "pivot", 2, 2);
    // With a box of two numbers the pivot defaults to the middle, otherwise to the drawing's
    // origin.
    if (pivot.empty())
        pivot = box.size() == 2 ? std::vector{box[0] / 2, box[1] / 2} : std::vector{0.f, 0.f};

    XmlElement styled{"g", sheet.root.attributes, {std::move(drawing)}};
    styled.Take("xmlns");
    styled.attributes.insert(std::begin(kDefaultStyle), std::end(kDefaultStyle));

    // Without a box the drawing is measured inside the sheet's attributes and default style, since
    // an inherited stroke widens it.
    const SvgBox area = box.size() == 2   ? SvgBox{0, 0, box[0], box[1]}
                        : box.size() == 4 ? SvgBox{box[0], box[1], box[2], box[3]}
                                          : SvgBounds(styled).value_or(kBlank);
    if (area.width <= 0 || area.height <= 0) {
        Report(element, "the box is empty");
        return std::nullopt;
    }
    SheetPicture picture{.box = area, .file = element.file, .line = element.line};
    // Box '-10 -30 20 40' with pivot 0, 0 gives 10 / 20 = 0.5 and 1 - 30 / 40 = 0.25, as y is
    // turned to point up. The check above rules out a division by zero.
    picture.pivot = {(pivot[0] - area.x) / area.width, 1 - (pivot[1] - area.y) / area.height};
    for (size_t side = 0; side < picture.slice.size() && !slice.empty(); ++side)
        picture.slice[side] = slice[side % slice.size()];
    picture.svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}">{4}</svg>)",
        area.x, area.y, area.width, area.height, ToXml(styled));
    return picture;
}

// An absent attribute and a wrong count both give an empty result, so the caller falls back to its
// default, but only the wrong count is reported.
std::vector<float> SvgSheets::TakeNumbers(XmlElement& element, std::string_view attribute, size_t count,
                                          size_t otherCount)
{
    if (!element.Has(attribute))
        return {};
    std::vector<float> numbers = SvgNumbers(element.Take(attribute));
    if (numbers.size() == count || numbers.size() == otherCount)
        return numbers;
    Report(element, fmt::format("'{}' cannot have {} numbers", attribute, numbers.size()));
    return {};
}

void SvgSheets::Report(const XmlElement& element, std::string_view what)
{
    m_problems.Add(element.file, element.line, what);
}

} // namespace kivra
