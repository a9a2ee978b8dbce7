/*
 * Turns a sheet with a 'figure' attribute into the fields of a figure: a height in world units and
 * a list of parts. ReadFigure walks the root's children in order and lets ReadPart write each one
 * into its slot, while ReadPoints converts pixels to units and flips y. Mistakes go to Problems
 * and reading carries on.
 */
#include "tools/pack/SvgFigure.h"

#include "engine/render/Picture.h"
#include "tools/pack/SvgBounds.h"

namespace kivra {
namespace {

/// Pairs of pixels, y down, as points in world units.
Value::List ReadPoints(const XmlElement& element, std::string_view attribute, Problems& problems)
{
    const std::vector<float> numbers = SvgNumbers(element.Get(attribute));
    if (element.Has(attribute) && (numbers.empty() || numbers.size() % 2 != 0))
        problems.Add(element.file, element.line, fmt::format("'{}' needs pairs of numbers", attribute));
    Value::List points;
    // An odd last number, already reported, is left out.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.emplace_back(
            Value::List{numbers[i] / Picture::kPixelsPerUnit, -numbers[i + 1] / Picture::kPixelsPerUnit});
    return points;
}

void ReadPart(const std::string& key, const XmlElement& sheet, const XmlElement& element, Value& part,
              Problems& problems)
{
    const std::string_view id = element.Get("id");
    // The id 'arm.red' is the part 'arm' in the skin 'red'; without a dot the whole id is the
    // name.
    const size_t dot = id.find('.');
    part.Set("name", id.substr(0, dot));
    if (dot != id.npos)
        part.Set("skin", id.substr(dot + 1));
    // The slot may hold the picture of an inherited element, which a bare joint must lose.
    part.Erase("picture");
    // This has to be the key that SvgSheets::Split gives the picture.
    if (!IsBareBone(sheet, element))
        part.Set("picture", fmt::format("{}#{}", key, id));
    if (const auto joint = ReadPoints(element, "joint", problems); !joint.empty())
        part.Set("joint", joint.front());
    if (element.Has("outline"))
        part.Set("outline", ReadPoints(element, "outline", problems));
    for (const char* link : {"parent", "aim"})
        if (element.Has(link))
            part.Set(link, element.Get(link));
    if (element.Has("hidden"))
        part.Set("hidden", element.Get("hidden") != "false");
}

} // namespace

bool IsBareBone(const XmlElement& sheet, const XmlElement& element)
{
    return sheet.Has("figure") && element.name == "g" && element.children.empty();
}

SheetFigure ReadFigure(const std::string& key, const XmlElement& sheet, Problems& problems)
{
    const std::vector<float> height = SvgNumbers(sheet.Get("figure"));
    if (height.size() != 1 || height[0] <= 0)
        problems.Add(sheet.file, sheet.line, "'figure' is the drawing's height in pixels");

    // An element that replaces an inherited one keeps that one's place, and whatever it does not say itself.
    Value::List parts;
    std::map<std::string_view, size_t> places;
    for (const XmlElement& element : sheet.children) {
        if (!element.Has("id") || element.name.ends_with("Gradient"))
            continue;
        // Inherited children come first in the sheet, so an element that overrides one finds the
        // earlier slot by its id.
        const auto [place, isNew] = places.try_emplace(element.Get("id"), parts.size());
        if (isNew)
            parts.emplace_back();
        ReadPart(key, sheet, element, parts[place->second], problems);
    }
    // Without any number there is no height[0] to read, so 1 takes its place.
    const float units = height.empty() ? 1 : height[0] / Picture::kPixelsPerUnit;
    return {key, {{"height", units}, {"parts", std::move(parts)}}, sheet.file, sheet.line};
}

} // namespace kivra
