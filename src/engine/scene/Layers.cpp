/*
 * Keeps one table of layer names for the process, in which a layer's number is its index.
 */
#include "engine/scene/Layers.h"

namespace kivra {

namespace {

auto& Names()
{
    static std::array<std::string, Layers::kCount> names{"Default"};
    return names;
}

} // namespace

int Layers::Register(std::string_view name)
{
    const std::optional<int> known = Find(name);
    // A known name keeps its number. value() throws if the search finds no slot.
    return known ? *known : Register(name, Find("").value());
}

int Layers::Register(std::string_view name, int layer)
{
    // Replaces any earlier name; at() throws for a number outside 0 to 31.
    Names().at(layer) = name;
    return layer;
}

std::optional<int> Layers::Find(std::string_view name)
{
    const auto found = std::ranges::find(Names(), name);
    return found != Names().end() ? std::optional(static_cast<int>(found - Names().begin())) : std::nullopt;
}

const std::string& Layers::Name(int layer)
{
    return Names().at(layer);
}

} // namespace kivra
