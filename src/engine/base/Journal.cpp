/*
 * Appends named records, stamped with the current frame, to a per-world list while `recording` is
 * on. The flag gates Record alone, so earlier entries can still be read, counted or taken after it
 * is switched off.
 */
#include "engine/base/Journal.h"

#include "engine/base/Clock.h"
#include "engine/base/PerWorld.h"

namespace kivra {

namespace {

bool recording = false;
auto& entries = PerWorld<std::vector<Journal::Entry>>();

} // namespace

void Journal::Enable(bool enabled)
{
    recording = enabled;
}

bool Journal::Enabled()
{
    return recording;
}

void Journal::Record(std::string_view name, Value::List args)
{
    if (recording)
        entries.push_back({Clock::Frame(), std::string(name), std::move(args)});
}

const std::vector<Journal::Entry>& Journal::Entries()
{
    return entries;
}

int Journal::Count(std::string_view name)
{
    return static_cast<int>(std::ranges::count(entries, name, &Entry::name));
}

std::vector<Journal::Entry> Journal::Take()
{
    return std::exchange(entries, {});
}

} // namespace kivra
