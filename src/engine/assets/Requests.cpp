/*
 * Runs requests a few at a time and reports each one's end. Add queues an address and StartWaiting
 * turns it into a Request as soon as there is room. Update then polls the running ones, and calls
 * onDone for those that have ended. An aborted request is only marked as done, so its onDone waits
 * for the next Update.
 */
#include "engine/assets/Requests.h"

#include "engine/assets/Files.h"

namespace kivra {
namespace {

class FileRequest final : public Request {
public:
    using Request::Request;

private:
    void Advance() override
    {
        constexpr std::string_view kScheme = "file://";
        std::optional<std::string> bytes = ReadFile(Url().starts_with(kScheme) ? Url().substr(kScheme.size()) : Url());
        if (!bytes)
            return Fail("Cannot read file");
        const size_t size = bytes->size();
        Receive(std::move(*bytes), size);
        Finish();
    }
};

} // namespace

void Request::Poll()
{
    if (!m_done)
        Advance();
}

float Request::Progress() const
{
    // A failed request also counts as 1. Below, an expected size of 0 gives 0 instead of a
    // division by zero.
    if (m_done)
        return 1;
    return m_expected > 0 ? float(m_received) / float(m_expected) : 0;
}

bool Request::IsWorthRetrying(std::string_view error)
{
    // The comparison is by exact text, so the first one must stay equal to what Abort passes.
    return error != "Request aborted" && error != "Malformed URL" && error != "Out of memory";
}

void Request::Receive(std::string bytes, uint64_t expectedTotal)
{
    m_received += bytes.size();
    m_expected = expectedTotal;
    if (m_bytes.empty())
        m_bytes = std::move(bytes);
    else
        m_bytes += bytes;
}

void Request::Fail(std::string error)
{
    // The first ending stands: aborting a finished request leaves its error empty.
    if (!std::exchange(m_done, true))
        m_error = std::move(error);
}

RequestQueue::RequestQueue() : m_source([](const std::string& url) { return std::make_shared<FileRequest>(url); }) {}

void RequestQueue::Add(std::string url, Started started)
{
    m_waiting.emplace_back(std::move(url), std::move(started));
    StartWaiting();
}

void RequestQueue::Update()
{
    // A completion handler may add requests.
    for (const auto& request : std::vector(m_running)) {
        request->Poll();
        if (!request->IsDone())
            continue;
        // Removed before the handler runs, so that a request added there can take the free place.
        std::erase(m_running, request);
        if (const auto onDone = std::exchange(request->onDone, nullptr))
            onDone();
    }
    StartWaiting();
}

void RequestQueue::StartWaiting()
{
    while (!m_waiting.empty() && m_running.size() < kMaxRunning) {
        const auto [url, started] = std::move(m_waiting.front());
        // The entry leaves the queue before the callback, which may call Add and so enter this
        // loop again.
        m_waiting.pop_front();
        const std::shared_ptr<Request> request = m_source(url);
        if (request)
            m_running.push_back(request);
        started(request);
    }
}

} // namespace kivra
