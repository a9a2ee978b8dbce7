/*
 * Turns YAML text into Values. ParseYaml loads one document after another with libyaml, and a
 * Converter walks the nodes of each recursively, giving every value the file and line it came
 * from. Problems in the structure are reported while conversion goes on; a syntax error ends the
 * loading but keeps the documents before it.
 */
#include "tools/pack/Yaml.h"

#include <charconv>

#include <yaml.h>

namespace kivra {
namespace {

/// Aliases can make a document contain itself.
constexpr int kMaxDepth = 100;

// Empty for lists and mappings, so one of these used as a key counts as the empty text.
std::string_view TextOf(const yaml_node_t& node)
{
    if (node.type != YAML_SCALAR_NODE)
        return {};
    return {reinterpret_cast<const char*>(node.data.scalar.value), node.data.scalar.length};
}

Value Scalar(const yaml_node_t& node)
{
    const std::string_view text = TextOf(node);
    // Quoted and block scalars stay text: `12` is a number, `"12"` is not.
    if (node.data.scalar.style != YAML_PLAIN_SCALAR_STYLE)
        return text;
    if (text.empty() || text == "null" || text == "~")
        return {};
    if (text == "true" || text == "false")
        return text == "true";
    double number = 0;
    // The number has to use up the whole text: `12px` stops at the p and stays text. from_chars
    // also accepts `inf` and `nan`, which the finite check leaves as text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(number))
        return number;
    return text;
}

struct Converter {
    yaml_document_t& document;
    std::string_view file;
    Problems& problems;

    Value Convert(const yaml_node_t& node, int depth = 0)
    {
        Value value;
        // The root has depth 0. Anything deeper than the limit is reported and becomes null, which
        // also ends the recursion of a document that contains itself.
        if (depth > kMaxDepth)
            problems.Add(file, Line(node), "this is nested too deeply");
        else if (node.type == YAML_SCALAR_NODE)
            value = Scalar(node);
        else if (node.type == YAML_SEQUENCE_NODE)
            value = Sequence(node, depth);
        else
            value = Mapping(node, depth);
        value.SetOrigin(file, Line(node));
        return value;
    }

    Value Sequence(const yaml_node_t& node, int depth)
    {
        Value::List items;
        // libyaml stores children as indices into the document, and `top` marks the end of those
        // in use. An alias has the index of its anchor's node, so that node is converted again at
        // each place.
        for (const yaml_node_item_t item : std::span(node.data.sequence.items.start, node.data.sequence.items.top))
            items.push_back(Convert(Node(item), depth + 1));
        return items;
    }

    Value Mapping(const yaml_node_t& node, int depth)
    {
        Value mapping{Value::Map()};
        for (const yaml_node_pair_t pair : std::span(node.data.mapping.pairs.start, node.data.mapping.pairs.top)) {
            const yaml_node_t& key = Node(pair.key);
            if (mapping.Find(TextOf(key)))
                problems.Add(file, Line(key), fmt::format("'{}' is given twice", TextOf(key)));
            // A block's value starts on the line after its key, but the key is what a reader looks for.
            mapping.Set(TextOf(key), Convert(Node(pair.value), depth + 1)).SetOrigin(file, Line(key));
        }
        return mapping;
    }

    const yaml_node_t& Node(int index) { return *yaml_document_get_node(&document, index); }
    // libyaml counts lines from 0.
    static int Line(const yaml_node_t& node) { return int(node.start_mark.line) + 1; }
};

} // namespace

std::vector<Value> ParseYaml(std::string_view text, std::string_view file, Problems& problems)
{
    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    // libyaml wants a pointer that is not null even for a length of 0, and an empty view may hold
    // a null one.
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                 text.size());

    std::vector<Value> documents;
    for (bool more = true; more;) {
        yaml_document_t document;
        if (!yaml_parser_load(&parser, &document)) {
            problems.Add(file, int(parser.problem_mark.line) + 1,
                         fmt::format("{} {}", parser.problem, parser.context ? parser.context : ""));
            break;
        }
        // The end of the stream shows as a document without a root. It ends the loop but still has
        // to be deleted; documents that are null are left out of the result.
        const yaml_node_t* root = yaml_document_get_root_node(&document);
        more = root != nullptr;
        if (Value value = more ? Converter{document, file, problems}.Convert(*root) : Value(); !value.IsNull())
            documents.push_back(std::move(value));
        yaml_document_delete(&document);
    }
    yaml_parser_delete(&parser);
    return documents;
}

} // namespace kivra
