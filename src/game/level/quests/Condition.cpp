/*
 * Evaluates a condition read from data by putting its predicates to the evaluators and joining the
 * answers as an AND of ORs.
 */
#include "game/level/quests/Condition.h"

namespace kivra {

void Condition::Predicate::Describe(Schema<Predicate>& schema)
{
    FIELD(predicate);
    FIELD(parameters);
    FIELD(negate);
}

bool Condition::Predicate::Check(const Evaluators& evaluators) const
{
    // An empty answer equals neither true nor false, so an evaluator that does not know the
    // predicate cannot object. With negate set, an answer of true breaks it.
    return std::ranges::none_of(evaluators,
                                [&](const auto& it) { return it->Evaluate(predicate, parameters) == negate; });
}

void Condition::Disjunction::Describe(Schema<Disjunction>& schema)
{
    schema.Field("or", &Disjunction::anyOf);
}

bool Condition::Disjunction::Check(const Evaluators& evaluators) const
{
    return std::ranges::any_of(anyOf, [&](const Predicate& it) { return it.Check(evaluators); });
}

void Condition::Describe(Schema<Condition>& schema)
{
    schema.Field("and", &Condition::allOf);
}

bool Condition::Check(const Evaluators& evaluators) const
{
    // An empty list holds, whereas an empty "or" list fails.
    return std::ranges::all_of(allOf, [&](const Disjunction& it) { return it.Check(evaluators); });
}

} // namespace kivra
