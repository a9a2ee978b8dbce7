/*
 * Turns a graph as content writes it into the indexed form that an animator runs. Once the fields
 * are read, `OnLoaded` puts the unnested states in front as layer 0, parses the transition texts
 * of each layer and fills in missing lengths. Transitions refer to states and parameters by
 * position, so those lists must not be reordered afterwards. A faulty transition is reported to
 * the reader and left out, while the rest still loads.
 */
#include "engine/animation/AnimatorGraph.h"

#include <sstream>

namespace kivra {
namespace {

using Condition = AnimatorGraph::Condition;

template <class Pairs>
std::optional<int> IndexOf(const Pairs& pairs, std::string_view name)
{
    // With duplicate names the first one is found.
    const auto found = std::ranges::find_if(pairs, [&](const auto& pair) { return pair.first == name; });
    return found == pairs.end() ? std::nullopt : std::optional<int>(found - pairs.begin());
}

/// Reads "State [at end | after SECONDS] [if CONDITION and CONDITION ...]". Throws what is wrong.
class TransitionParser {
public:
    // Splits at white space alone, so signs need spaces around them: "speed > 2" is three words,
    // but "speed>2" would be taken for one parameter name.
    TransitionParser(const std::string& text, const AnimatorGraph& graph) : m_graph(graph)
    {
        std::istringstream words(text);
        for (std::string word; words >> word;)
            m_words.push_back(word);
    }

    // Uses up the words from left to right. "Run after 0.5 if speed > 2 and not hurt" gives the
    // index of Run, exit time 0.5, and the conditions speed Greater 2 and hurt Equal 0.
    AnimatorGraph::Transition Parse(const AnimatorGraph::Layer& layer)
    {
        AnimatorGraph::Transition transition;
        transition.target = Known(layer.Find(Next()), "a state");
        if (Take("at"))
            transition.atEnd = Take("end") || Fail("'end'");
        else if (Take("after"))
            transition.exitTime = Number();
        for (bool more = Take("if"); more; more = Take("and"))
            transition.conditions.push_back(ParseCondition());
        // Words left over mean that the text went on without a joining word.
        if (m_next < m_words.size())
            Fail("'if' or 'and'");
        return transition;
    }

private:
    Condition ParseCondition()
    {
        const bool negated = Take("not");
        const int parameter = Known(m_graph.FindParameter(Next()), "a parameter");
        // The operand stays 0, so "not" holds while the parameter is 0 or false.
        if (negated)
            return {parameter, Condition::Test::Equal};
        constexpr std::pair<const char*, Condition::Test> kTests[] = {{"==", Condition::Test::Equal},
                                                                      {"!=", Condition::Test::NotEqual},
                                                                      {"<", Condition::Test::Less},
                                                                      {">", Condition::Test::Greater}};
        for (const auto& [sign, test] : kTests) {
            if (Take(sign))
                return {parameter, test, Number()};
        }
        // A bare name uses the defaults, NotEqual and 0, and so holds for any value but 0.
        return {parameter};
    }

    // Past the end it gives an empty text, so a transition that stops early is reported by whoever
    // needed the word.
    std::string Next() { return m_next < m_words.size() ? m_words[m_next++] : ""; }
    // Moves on only when the word matches; the raised index is above 0 and so counts as true.
    bool Take(std::string_view word) { return m_next < m_words.size() && m_words[m_next] == word && ++m_next; }
    // Never returns. Its bool type merely lets it stand where a value is expected, and its text
    // ends up after "expected" in the report.
    static bool Fail(const char* expected) { throw std::invalid_argument(expected); }
    static int Known(std::optional<int> index, const char* expected) { return index ? *index : Fail(expected); }

    float Number()
    {
        const std::optional<Value> number = ParseJson(Next());
        return number && number->IsNumber() ? number->AsFloat() : Fail("a number");
    }

    const AnimatorGraph& m_graph;
    std::vector<std::string> m_words;
    size_t m_next = 0;
};

} // namespace

REGISTER_ASSET(AnimatorGraph);

void AnimatorGraph::State::Describe(Schema<State>& schema)
{
    FIELD(length);
    FIELD(loop);
    FIELD(keys);
    FIELD(events);
    FIELD(to);
}

void AnimatorGraph::Layer::Describe(Schema<Layer>& schema)
{
    REQUIRED(states);
    FIELD(any);
}

void AnimatorGraph::Describe(Schema<AnimatorGraph>& schema)
{
    FIELD(parameters);
    schema.Required("states", &AnimatorGraph::m_states);
    schema.Field("any", &AnimatorGraph::m_any);
    FIELD(layers);
}

std::optional<int> AnimatorGraph::Layer::Find(std::string_view state) const
{
    return IndexOf(states, state);
}

std::optional<int> AnimatorGraph::FindParameter(std::string_view name) const
{
    return IndexOf(parameters, name);
}

void AnimatorGraph::OnLoaded(const Value& /*source*/, Reader& reader)
{
    // Layers that content nests therefore count from 1.
    layers.insert(layers.begin(), Layer{m_states, m_any});
    for (Layer& layer : layers) {
        // All states of the layer are already there, so a transition may name one written further
        // down.
        layer.anyTransitions = ReadTransitions(layer.any, layer, reader);
        for (auto& [name, state] : layer.states) {
            state.transitions = ReadTransitions(state.to, layer, reader);
            // Orders by time, then by message. The length below relies on the last event being the
            // latest.
            std::ranges::sort(state.events);
            // If the last key is at 0.4 and the last event at 0.6, the length becomes 0.6.
            if (state.length <= 0)
                state.length = std::max(state.keys.Length(), state.events.empty() ? 0 : state.events.back().first);
        }
    }
}

std::vector<AnimatorGraph::Transition> AnimatorGraph::ReadTransitions(const std::vector<Value>& texts,
                                                                      const Layer& layer, Reader& reader) const
{
    std::vector<Transition> transitions;
    for (const Value& text : texts) {
        try {
            transitions.push_back(TransitionParser(text.AsText(), *this).Parse(layer));
        } catch (const std::invalid_argument& expected) {
            reader.Error(text, fmt::format("expected {} in the transition '{}'", expected.what(), text.AsText()));
        }
    }
    return transitions;
}

void Codec<std::shared_ptr<AnimatorGraph>>::Read(const Value& value, std::shared_ptr<AnimatorGraph>& out,
                                                 Reader& reader)
{
    if (value.IsMap()) {
        out = std::make_shared<AnimatorGraph>();
        Codec<AnimatorGraph>::Read(value, *out, reader);
        // Layer 0 and the parsed transitions come from this step, so a graph written in place
        // needs it too.
        out->OnLoaded(value, reader);
        return;
    }
    const std::shared_ptr<Asset> asset = reader.FindAsset(value);
    out = std::dynamic_pointer_cast<AnimatorGraph>(asset);
    // Complains only of an asset of another type; if none was found, `out` is just left empty.
    reader.Expect(out || !asset, value, "the key of an AnimatorGraph");
}

} // namespace kivra
