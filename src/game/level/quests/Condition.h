#pragma once

#include "engine/scene/Schema.h"

namespace kivra {

/// Something that can answer named questions about the game.
class IPredicateEvaluator {
public:
    virtual ~IPredicateEvaluator() = default;

    /// Empty for a predicate that it does not know.
    virtual std::optional<bool> Evaluate(const std::string& predicate,
                                         const std::vector<std::string>& parameters) const = 0;
};

using Evaluators = std::vector<Ref<IPredicateEvaluator>>;

/// An AND of ORs of predicates.
struct Condition {
    /// Holds unless an evaluator contradicts it.
    struct Predicate {
        static void Describe(Schema<Predicate>& schema);
        bool Check(const Evaluators& evaluators) const;

        std::string predicate;
        std::vector<std::string> parameters;
        bool negate = false;
    };
    struct Disjunction {
        static void Describe(Schema<Disjunction>& schema);
        bool Check(const Evaluators& evaluators) const;

        std::vector<Predicate> anyOf;
    };

    static void Describe(Schema<Condition>& schema);
    bool Check(const Evaluators& evaluators) const;

    std::vector<Disjunction> allOf;
};

} // namespace kivra
