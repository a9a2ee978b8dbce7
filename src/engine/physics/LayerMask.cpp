/*
 * Translates layer masks to and from layer names, and keeps the process-wide rules on which layers
 * meet, pass through or graze each other. Every rule is stored under both layers of a pair, so a
 * question gives the same answer in either order.
 */
#include "engine/physics/LayerMask.h"

#include "engine/scene/Layers.h"

namespace kivra {
namespace {

using Rows = std::array<LayerMask, Layers::kCount>;

// They hold the exceptions, so that they need no initialising before the game fills them.
constinit Rows unmet{};
constinit Rows passing{};
constinit Rows grazing{};

// Shared by Blocks and Grazes, so at most one of them holds for a pair, and neither does once the
// pair is unmet or passing.
bool SolidsTouch(int first, int second)
{
    return !unmet[first].Contains(second) && !passing[first].Contains(second);
}

} // namespace

void Codec<LayerMask>::Read(const Value& value, LayerMask& out, Reader& reader)
{
    out = {};
    // A single name is read as a list of one. Bad entries are reported and skipped, while the rest
    // still count.
    for (const Value& name : value.IsList() ? value.Items() : Value::List{value}) {
        if (!reader.Expect(name.IsText(), name, "a layer's name"))
            continue;
        if (name.AsText() == "all")
            out = LayerMask::All();
        else if (const std::optional<int> layer = Layers::Find(name.AsText()))
            out = out.With(*layer);
        else
            reader.Error(name, fmt::format("unknown layer \"{}\"", name.AsText()));
    }
}

Value Codec<LayerMask>::Write(LayerMask mask)
{
    // Checked first because layers without a name are left out below, so a full mask would not
    // survive as a list.
    if (mask == LayerMask::All())
        return "all";
    Value::List names;
    for (int layer = 0; layer < Layers::kCount; ++layer)
        if (mask.Contains(layer) && !Layers::Name(layer).empty())
            names.emplace_back(Layers::Name(layer));
    return names;
}

// Pairs outside `others` are cut and those inside restored: after MeetOnly(3, {5}), MeetOnly(4,
// {3}) lets 3 and 4 meet again. A layer missing from its own `others` stops meeting itself.
void LayerMatrix::MeetOnly(int layer, LayerMask others)
{
    for (int other = 0; other < Layers::kCount; ++other) {
        const bool meets = others.Contains(other);
        unmet[layer] = meets ? unmet[layer].Without(other) : unmet[layer].With(other);
        unmet[other] = meets ? unmet[other].Without(layer) : unmet[other].With(layer);
    }
}

void LayerMatrix::PassThrough(int first, int second)
{
    passing[first] = passing[first].With(second);
    passing[second] = passing[second].With(first);
}

void LayerMatrix::Graze(int first, int second)
{
    grazing[first] = grazing[first].With(second);
    grazing[second] = grazing[second].With(first);
}

LayerMask LayerMatrix::Met(int layer)
{
    return unmet[layer].Inverse();
}

bool LayerMatrix::Blocks(int first, int second)
{
    return SolidsTouch(first, second) && !grazing[first].Contains(second);
}

bool LayerMatrix::Grazes(int first, int second)
{
    return SolidsTouch(first, second) && grazing[first].Contains(second);
}

} // namespace kivra
