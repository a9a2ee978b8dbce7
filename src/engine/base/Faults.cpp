#include "engine/base/Faults.h"

#include "engine/base/Log.h"

namespace kivra {

namespace {

/// A fault in a per-frame hook repeats sixty times a second.
constexpr size_t kMostKept = 50;

int count = 0;
std::vector<std::string> messages;

} // namespace

void Faults::Report(const std::string& message)
{
    ++count;
    if (messages.size() == kMostKept || std::ranges::count(messages, message) > 0)
        return;
    messages.push_back(message);
    Log::Error("fault: {}", message);
}

int Faults::Count()
{
    return count;
}

const std::vector<std::string>& Faults::Messages()
{
    return messages;
}

void Faults::Clear()
{
    count = 0;
    messages.clear();
}

} // namespace kivra
