#pragma once

#include "tools/pack/Problems.h"

namespace kivra {

/// An XML element without its text, which drawings do not need.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;
    std::string file;
    int line = 0;

    bool Has(std::string_view attribute) const { return attributes.contains(attribute); }
    /// Empty when the attribute is absent.
    std::string_view Get(std::string_view attribute) const;
    /// Removes the attribute and returns its value.
    std::string Take(std::string_view attribute);
};

std::optional<XmlElement> ParseXml(std::string_view text, const std::string& file, Problems& problems);
std::string ToXml(const XmlElement& element);

} // namespace kivra
