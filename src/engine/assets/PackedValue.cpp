/*
 * Stores a tree of values as bytes and rebuilds it. Each value is written as the number of its
 * kind followed by its content, and lists and maps write their length and then call Write for each
 * child. Read follows the same path, so its cases must consume exactly what those in Write
 * produce.
 */
#include "engine/assets/PackedValue.h"

#include "engine/assets/Bytes.h"

namespace kivra {
namespace {

void Write(const Value& value, ByteWriter& writer)
{
    // The kind's number goes into the data, so renumbering Value::Kind would change the meaning of
    // content already packed.
    writer.Count(static_cast<uint64_t>(value.GetKind()));
    switch (value.GetKind()) {
    case Value::Kind::Null:
        return;
    case Value::Kind::Bool:
        return writer.Count(value.AsBool());
    case Value::Kind::Number:
        return writer.Number(value.AsNumber());
    case Value::Kind::Text:
        return writer.Text(value.AsText());
    case Value::Kind::List:
        writer.Count(value.Items().size());
        for (const Value& item : value.Items())
            Write(item, writer);
        return;
    case Value::Kind::Map:
        writer.Count(value.Members().size());
        for (const auto& [key, member] : value.Members()) {
            writer.Text(key);
            Write(member, writer);
        }
        return;
    }
}

/// Every item takes at least a byte, so a damaged count cannot ask for endless memory.
size_t ReadLength(ByteReader& reader)
{
    const uint64_t length = reader.Count();
    // With 10 bytes left, a length of 1000 throws before the caller allocates the items. A map
    // member takes at least two bytes, so the test holds there too.
    if (length > reader.Rest().size())
        throw DamagedBytes();
    return length;
}

Value Read(ByteReader& reader)
{
    switch (static_cast<Value::Kind>(reader.Count())) {
    case Value::Kind::Null:
        return {};
    case Value::Kind::Bool:
        return reader.Count() != 0;
    case Value::Kind::Number:
        return reader.Number();
    case Value::Kind::Text:
        return reader.Text();
    case Value::Kind::List: {
        Value::List items(ReadLength(reader));
        for (Value& item : items)
            item = Read(reader);
        return items;
    }
    case Value::Kind::Map: {
        Value::Map members(ReadLength(reader));
        for (auto& [key, member] : members) {
            // The key lies before its member and has to be read first.
            key = reader.Text();
            member = Read(reader);
        }
        return members;
    }
    }
    // Reached when the number read matches no kind.
    throw DamagedBytes();
}

} // namespace

std::string PackValue(const Value& value)
{
    ByteWriter writer;
    Write(value, writer);
    return writer.Take();
}

Value UnpackValue(std::string_view bytes)
{
    // One value is read from the start; bytes after it are ignored.
    ByteReader reader(bytes);
    return Read(reader);
}

} // namespace kivra
