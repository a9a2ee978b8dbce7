#pragma once

#include "device/Answer.h"

namespace kivra {

/// What the stand-ins share: it records their calls in the journal, decides how each request ends, and delivers
/// the answers on the next frame. Calls are named "Service.Operation"; a request succeeds unless told otherwise.
class Script {
public:
    using Arguments = std::vector<std::string>;
    static constexpr int kAlways = -1;

    /// Has the next `times` requests whose name starts with `prefix` end so. The latest rule that fits wins.
    void EndWith(std::string prefix, Outcome outcome, int times = kAlways);
    void Fail(std::string prefix, int times = kAlways);

    void Record(const std::string& call, const Arguments& arguments = {});
    /// Records the call and tells how it is to end.
    Outcome Decide(const std::string& call, const Arguments& arguments = {});
    /// Records the call and answers it on the next frame.
    void Request(const std::string& call, const Arguments& arguments, Answer answer);
    void Post(std::function<void()> answer);
    void Deliver();

private:
    struct Rule {
        std::string prefix;
        Outcome outcome;
        int times;
    };

    std::vector<Rule> m_rules;
    std::vector<std::function<void()>> m_posted;
};

/// The base of a desktop stand-in for the service `Interface`.
template <class Interface>
class StandIn : public Interface {
public:
    explicit StandIn(Script& script) : m_script(script) {}

protected:
    /// A request that sets `succeeded` from its outcome just before it answers.
    void RequestFlag(const std::string& call, bool& succeeded, Answer answer)
    {
        m_script.Request(call, {}, [&succeeded, answer = std::move(answer)](const Outcome& outcome) {
            succeeded = bool(outcome);
            answer(outcome);
        });
    }

    Script& m_script;
};

} // namespace kivra
