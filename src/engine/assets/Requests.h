#pragma once

#include "engine/base/Standard.h"

#include <deque>

namespace kivra {

/// One read of a whole file or address, which may take many frames.
class Request {
public:
    explicit Request(std::string url) : m_url(std::move(url)) {}
    virtual ~Request() = default;

    /// Lets an unfinished request make progress.
    void Poll();
    void Abort() { Fail("Request aborted"); }

    const std::string& Url() const { return m_url; }
    bool IsDone() const { return m_done; }
    /// Empty unless it failed.
    const std::string& Error() const { return m_error; }
    uint64_t ReceivedBytes() const { return m_received; }
    float Progress() const;
    std::string TakeBytes() { return std::exchange(m_bytes, {}); }

    /// False for the failures that another attempt cannot cure.
    static bool IsWorthRetrying(std::string_view error);

    /// Called by the queue, once, after the request has ended.
    std::function<void()> onDone;

protected:
    virtual void Advance() = 0;
    void Receive(std::string bytes, uint64_t expectedTotal);
    void Finish() { m_done = true; }
    void Fail(std::string error);

private:
    std::string m_url;
    std::string m_bytes;
    std::string m_error;
    uint64_t m_received = 0;
    uint64_t m_expected = 0;
    bool m_done = false;
};

/// Starts requests in the order they were made, a limited number at a time.
class RequestQueue {
public:
    using Source = std::function<std::shared_ptr<Request>(const std::string& url)>;
    /// Gets nothing when the source could not make the request.
    using Started = std::function<void(std::shared_ptr<Request>)>;

    static constexpr size_t kMaxRunning = 3;

    RequestQueue();

    /// The default source reads local files and opens no socket.
    void SetSource(Source source) { m_source = std::move(source); }
    /// Calls `started` at once when there is room.
    void Add(std::string url, Started started);
    /// Polls the running requests, announces the ended ones and starts those that now have room.
    void Update();

private:
    void StartWaiting();

    Source m_source;
    std::deque<std::pair<std::string, Started>> m_waiting;
    std::vector<std::shared_ptr<Request>> m_running;
};

} // namespace kivra
