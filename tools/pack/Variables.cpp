/*
 * Replaces variable references throughout a value tree, children first. A text with a `$` is
 * either one name, looked up as a whole, or text whose `$(...)` formulas are evaluated and put in.
 * Lookups go from the inner scope outwards and substitute each definition when it is used. The
 * helpers throw std::invalid_argument, which Substitute turns into a problem at the value
 * concerned.
 */
#include "tools/pack/Variables.h"

#include "tools/pack/Arithmetic.h"

namespace kivra {
namespace {

constexpr std::string_view kOpening = "$(";

bool IsName(std::string_view text)
{
    return !text.empty() && NameLength(text) == text.size();
}

/// What stands between the parenthesis that opens the text and its partner.
std::string_view Parenthesised(std::string_view text)
{
    // The text has to begin with its '(': `(a*(b+1)) x` returns to depth 0 at the last ')' and
    // gives `a*(b+1)`.
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth == 0)
            return text.substr(1, i - 1);
    }
    throw std::invalid_argument("a ')' is missing");
}

} // namespace

Variables::Variables(Value definitions, Variables* outer, Problems& problems)
    : m_definitions(std::move(definitions)), m_outer(outer), m_problems(problems)
{
}

void Variables::Substitute(Value& value)
{
    for (Value& item : value.Items())
        Substitute(item);
    for (Value::Member& member : value.Members())
        Substitute(member.value);

    const std::string_view text = value.AsText();
    if (text.find('$') == std::string_view::npos)
        return;
    try {
        Value result = text.starts_with('$') && IsName(text.substr(1)) ? LookUp(text.substr(1)) : Interpolate(text);
        // A result without an origin takes that of the text it replaces, so that later problems
        // can still name a place.
        if (result.Origin().empty())
            result.CopyOrigin(value);
        value = std::move(result);
    } catch (const std::invalid_argument& error) {
        m_problems.Add(value, error.what());
    }
}

Value Variables::LookUp(std::string_view name)
{
    const Value* definition = m_definitions.Find(name);
    // The insert fails while this definition is being evaluated. With `size: $(size * 2)` inside a
    // scope where size is 10, the inner name goes on to the outer scope and the result is 20.
    if (!definition || !m_evaluating.insert(definition).second) {
        if (!m_outer)
            throw std::invalid_argument(fmt::format("unknown variable '{}'", name));
        return m_outer->LookUp(name);
    }
    // Works on a copy, so the definition stays as written and is evaluated anew at each lookup.
    Value value = *definition;
    Substitute(value);
    m_evaluating.erase(definition);
    return value;
}

Value Variables::Evaluate(std::string_view formula)
{
    // A name on its own may stand for a value of any type; inside a calculation it has to be a
    // number.
    if (IsName(formula))
        return LookUp(formula);
    return Calculate(formula, [this](std::string_view name) {
        const Value value = LookUp(name);
        if (!value.IsNumber())
            throw std::invalid_argument(fmt::format("the variable '{}' is not a number", name));
        return value.AsNumber();
    });
}

Value Variables::Interpolate(std::string_view text)
{
    std::string result;
    const size_t wholeLength = text.size();
    for (size_t start; (start = text.find(kOpening)) != std::string_view::npos;) {
        const std::string_view formula = Parenthesised(text.substr(start + 1));
        // Counts `$(`, the formula and `)`: 6 for `$(a+1)`. If that is the whole text, the value
        // is returned as it is, so a number does not become text.
        const size_t length = kOpening.size() + formula.size() + 1;
        Value value = Evaluate(formula);
        if (length == wholeLength)
            return value;
        result.append(text.substr(0, start)).append(value.IsText() ? value.AsText() : ToJson(value));
        text.remove_prefix(start + length);
    }
    return result.append(text);
}

} // namespace kivra
