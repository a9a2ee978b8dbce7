#pragma once

#include "engine/animation/PropertyCurves.h"
#include "engine/scene/Schema.h"

namespace kivra {

/// The states, transitions and parameters that an Animator runs; docs/animation.md has the notation.
class AnimatorGraph final : public Asset {
public:
    enum class ParameterType { Bool, Int, Float, Trigger };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        int parameter = 0;
        Test test = Test::NotEqual;
        float operand = 0;
    };
    struct Transition {
        int target = 0;
        /// In seconds since the state began.
        float exitTime = 0;
        /// Waits for the state's length.
        bool atEnd = false;
        std::vector<Condition> conditions;
    };
    struct State {
        static void Describe(Schema<State>& schema);

        /// The time of the last key or event unless given.
        float length = 0;
        bool loop = false;
        PropertyCurves keys;
        /// Time to the message that the animator's object gets then.
        std::vector<std::pair<float, std::string>> events;
        std::vector<Value> to;
        std::vector<Transition> transitions;
    };
    struct Layer {
        static void Describe(Schema<Layer>& schema);
        std::optional<int> Find(std::string_view state) const;

        /// It starts in the first.
        std::vector<std::pair<std::string, State>> states;
        std::vector<Value> any;
        std::vector<Transition> anyTransitions;
    };

    static void Describe(Schema<AnimatorGraph>& schema);
    void OnLoaded(const Value& source, Reader& reader) override;
    std::optional<int> FindParameter(std::string_view name) const;

    std::vector<std::pair<std::string, ParameterType>> parameters;
    std::vector<Layer> layers;

private:
    std::vector<Transition> ReadTransitions(const std::vector<Value>& texts, const Layer& layer, Reader& reader) const;

    // Layer 0, which content writes without nesting.
    std::vector<std::pair<std::string, State>> m_states;
    std::vector<Value> m_any;
};

/// A graph's key, or the graph written in place.
template <>
struct Codec<std::shared_ptr<AnimatorGraph>> {
    static void Read(const Value& value, std::shared_ptr<AnimatorGraph>& out, Reader& reader);
    static Value Write(const std::shared_ptr<AnimatorGraph>& graph) { return graph ? Value(graph->Key()) : Value(); }
};

} // namespace kivra
