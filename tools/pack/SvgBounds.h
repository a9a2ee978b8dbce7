#pragma once

#include "tools/pack/Xml.h"

namespace kivra {

/// An area of a drawing, in pixels; y points down.
struct SvgBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// The numbers at the start of an attribute such as `points` or `viewBox`.
std::vector<float> SvgNumbers(std::string_view text);

/// The whole pixels that the element's shapes and their outlines touch; nothing when it has no shape.
std::optional<SvgBox> SvgBounds(const XmlElement& element);

} // namespace kivra
