/*
 * Builds a tree of elements from XML text by means of expat's callbacks, and writes such a tree
 * back as text. While parsing, the handlers share a stack of open elements: a start tag pushes
 * one, and an end tag moves it into its parent. Writing goes down the tree recursively, with
 * attributes in the order of their names, since they are kept in a map.
 */
#include "tools/pack/Xml.h"

#include <expat.h>

namespace kivra {
namespace {

struct Reader {
    XML_Parser parser;
    const std::string& file;
    /// The elements not closed yet, below a holder for the root.
    std::vector<XmlElement> open{1};
};

void Open(void* data, const char* name, const char** attributes)
{
    auto& reader = *static_cast<Reader*>(data);
    XmlElement element{.name = name, .file = reader.file, .line = int(XML_GetCurrentLineNumber(reader.parser))};
    // Expat passes names and values in turn, ended by a null pointer.
    for (; *attributes; attributes += 2)
        element.attributes[attributes[0]] = attributes[1];
    reader.open.push_back(std::move(element));
}

void Close(void* data, const char*)
{
    auto& open = static_cast<Reader*>(data)->open;
    // The holder at the bottom makes sure there is a parent even for the root. In `<a><b/></a>`, b
    // moves into a, then a into the holder.
    open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
}

void Write(const XmlElement& element, std::string& out)
{
    out += '<' + element.name;
    for (const auto& [name, value] : element.attributes)
        out += fmt::format(" {}=\"{}\"", name, value);
    if (element.children.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    for (const XmlElement& child : element.children)
        Write(child, out);
    out += "</" + element.name + '>';
}

} // namespace

std::string_view XmlElement::Get(std::string_view attribute) const
{
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? std::string_view() : found->second;
}

std::string XmlElement::Take(std::string_view attribute)
{
    const auto found = attributes.find(attribute);
    // Extracting the map node removes the entry and lets its value be moved out instead of copied.
    return found == attributes.end() ? std::string() : std::move(attributes.extract(found).mapped());
}

std::optional<XmlElement> ParseXml(std::string_view text, const std::string& file, Problems& problems)
{
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    Reader reader{parser.get(), file};
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(parser.get(), Open, Close);
    // XML_TRUE marks the text as complete, so an element left open is an error.
    if (XML_Parse(parser.get(), text.data(), int(text.size()), XML_TRUE) != XML_STATUS_OK) {
        problems.Add(file, int(XML_GetCurrentLineNumber(parser.get())),
                     XML_ErrorString(XML_GetErrorCode(parser.get())));
        return std::nullopt;
    }
    // Well-formed XML has exactly one root, so after a successful parse the holder has one child.
    return std::move(reader.open.front().children.front());
}

std::string ToXml(const XmlElement& element)
{
    std::string out;
    Write(element, out);
    return out;
}

} // namespace kivra
