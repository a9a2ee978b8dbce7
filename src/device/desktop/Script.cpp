/*
 * Decides how simulated calls end and holds their answers back. A request is journaled and matched
 * against the rules at once, while its answer waits in a queue until `Deliver`.
 */
#include "device/desktop/Script.h"

#include "engine/base/Journal.h"
#include "engine/scene/Ref.h"

namespace kivra {

void Script::EndWith(std::string prefix, Outcome outcome, int times)
{
    // In front, so it is matched before older rules, which apply again once its count reaches 0.
    m_rules.insert(m_rules.begin(), {std::move(prefix), std::move(outcome), times});
}

void Script::Fail(std::string prefix, int times)
{
    EndWith(std::move(prefix), Outcome::Failure("unavailable"), times);
}

void Script::Record(const std::string& call, const Arguments& arguments)
{
    if (Journal::Enabled())
        Journal::Record(call, Value::List(arguments.begin(), arguments.end()));
}

Outcome Script::Decide(const std::string& call, const Arguments& arguments)
{
    Record(call, arguments);
    for (Rule& rule : m_rules) {
        if (rule.times == 0 || !call.starts_with(rule.prefix))
            continue;
        if (rule.times != kAlways)
            --rule.times;
        return rule.outcome;
    }
    return {};
}

void Script::Request(const std::string& call, const Arguments& arguments, Answer answer)
{
    Post([outcome = Decide(call, arguments), answer = std::move(answer)] { answer(outcome); });
}

void Script::Post(std::function<void()> answer)
{
    m_posted.push_back(std::move(answer));
}

void Script::Deliver()
{
    // Emptying the queue first leaves answers posted by these answers for the next delivery, and
    // keeps the walked list unchanged.
    for (const auto& answer : std::exchange(m_posted, {}))
        Contained(nullptr, answer);
}

} // namespace kivra
