/*
 * Fills the type-erased tables that a class's `Describe` produces, then uses them to move an
 * object's fields to and from content. Read stores what content gives; Validate must follow it,
 * since it judges the object as well as the source. Cloning calls on two more steps: Copy takes
 * over the values, then Remap redirects the references among them. Fields are reached through
 * Field::In and the function pointers of their type.
 */
#include "engine/scene/Schema.h"

namespace kivra {

namespace {

template <class Entries>
auto* FindNamed(Entries& entries, std::string_view name)
{
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.name == name; });
    return found != entries.end() ? &*found : nullptr;
}

/// A derived class's entry takes the place of its base's.
template <class Entry>
void AddOrReplace(std::vector<Entry>& entries, const Entry& entry)
{
    // Replacing in place keeps the base's position, so Write still puts an overridden field where
    // the base listed it.
    if (Entry* inherited = FindNamed(entries, entry.name))
        *inherited = entry;
    else
        entries.push_back(entry);
}

// False and 0 count as given, so they satisfy a required field.
bool IsEmpty(const Value& value)
{
    return !value.IsBool() && !value.IsNumber() && value.AsText().empty() && value.Items().empty() &&
           value.Members().empty();
}

} // namespace

const Description::Field* Description::FindField(std::string_view fieldName) const
{
    return FindNamed(fields, fieldName);
}

const Description::Receiver* Description::FindReceiver(std::string_view message) const
{
    return FindNamed(receivers, message);
}

void Description::AddField(const Field& field)
{
    AddOrReplace(fields, field);
}

void Description::AddReceiver(const Receiver& receiver)
{
    AddOrReplace(receivers, receiver);
}

void Description::Read(const Value& value, void* object, Reader& reader) const
{
    if (!value.IsMap() && !value.IsNull())
        reader.Expect(false, value, "the fields of " + name);
    for (const Value::Member& member : value.Members()) {
        const Field* field = FindField(member.key);
        // Content that sets a Shown field is treated as if the field were unknown: an error, or
        // silence if the reader ignores those.
        if (field && field->use != Field::Use::Shown)
            field->type->read(member.value, field->In(object), reader);
        else if (!reader.ignoreUnknownFields)
            reader.Error(member.value, fmt::format("{} has no field \"{}\"", name, member.key));
    }
}

void Description::Validate(const Value& source, void* object, Reader& reader) const
{
    const size_t earlierErrors = reader.errors.size();
    for (const Field& field : fields) {
        // A value the object already holds, such as a default from its constructor, meets the
        // requirement when content leaves the field out.
        if (field.use == Field::Use::Required && IsEmpty(source[field.name]) &&
            IsEmpty(field.type->write(field.In(object))))
            reader.Error(source, fmt::format("{} needs \"{}\"", name, field.name));
    }
    // The checks below can thus rely on the required fields. Only errors added by this call count,
    // not those from Read.
    if (reader.errors.size() > earlierErrors)
        return;
    for (const auto& check : checks) {
        std::string problem;
        try {
            problem = check(object);
        } catch (const std::exception& exception) {
            problem = exception.what();
        }
        if (!problem.empty())
            reader.Error(source, fmt::format("{}: {}", name, problem));
    }
}

Value Description::Write(const void* object) const
{
    Value::Map members;
    for (const Field& field : fields)
        members.push_back({std::string(field.name), field.type->write(field.In(object))});
    return members;
}

void Description::Copy(const void* from, void* to) const
{
    for (const Field& field : fields) {
        if (field.use != Field::Use::Shown)
            field.type->copy(field.In(from), field.In(to));
    }
}

void Description::Remap(void* object, const CloneMap& copies) const
{
    for (const Field& field : fields)
        field.type->remap(field.In(object), copies);
}

} // namespace kivra
