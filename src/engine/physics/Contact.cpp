/*
 * Reads a contact filter from a map or a bare layer mask, and writes it as a map.
 */
#include "engine/physics/Contact.h"

namespace kivra {

void Codec<ContactFilter>::Read(const Value& value, ContactFilter& out, Reader& reader)
{
    // Back to the defaults first: a map that gives only `layers` still includes triggers, and so
    // does a bare mask.
    out = {};
    if (!value.IsMap())
        return Codec<LayerMask>::Read(value, out.layers, reader);
    for (const auto& [key, field] : value.Members()) {
        if (key == "layers")
            Codec<LayerMask>::Read(field, out.layers, reader);
        else if (key == "triggers")
            Codec<bool>::Read(field, out.triggers, reader);
        else
            reader.Error(field, fmt::format("a contact filter has no field \"{}\"", key));
    }
}

Value Codec<ContactFilter>::Write(const ContactFilter& filter)
{
    return Value::Map{{"layers", Codec<LayerMask>::Write(filter.layers)}, {"triggers", filter.triggers}};
}

} // namespace kivra
