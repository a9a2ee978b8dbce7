/*
 * A recursive descent calculator that evaluates while it reads, without building a tree. Sum calls
 * Product and Product calls Factor, so multiplication binds tighter than addition, and Factor goes
 * back to Sum for parentheses. They all consume the front of the same remaining text, and the
 * caller's lookUp turns names into numbers.
 */
#include "tools/pack/Arithmetic.h"

#include <charconv>

namespace kivra {
namespace {

struct Calculator {
    std::string_view rest;
    const std::function<double(std::string_view)>& lookUp;

    bool Accept(char symbol)
    {
        // find_first_not_of gives npos when only blanks are left; the minimum then removes just
        // those.
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        const bool found = rest.starts_with(symbol);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    double Sum()
    {
        // The loop works from left to right: 7-2-1 becomes 5-1 and then 4.
        for (double sum = Product();;) {
            if (Accept('+'))
                sum += Product();
            else if (Accept('-'))
                sum -= Product();
            else
                return sum;
        }
    }

    double Product()
    {
        for (double product = Factor();;) {
            if (Accept('*'))
                product *= Factor();
            else if (Accept('/'))
                product /= Factor();
            else
                return product;
        }
    }

    double Factor()
    {
        if (Accept('-'))
            return -Factor();
        if (Accept('(')) {
            const double inner = Sum();
            if (!Accept(')'))
                throw std::invalid_argument("a ')' is missing");
            return inner;
        }
        if (const std::string_view name = rest.substr(0, NameLength(rest)); !name.empty()) {
            rest.remove_prefix(name.size());
            return lookUp(name);
        }
        // from_chars does not skip blanks, but the Accept calls above already have.
        double number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc())
            throw std::invalid_argument("a number or a name is missing");
        rest.remove_prefix(end - rest.data());
        return number;
    }
};

} // namespace

double Calculate(std::string_view formula, const std::function<double(std::string_view)>& lookUp)
{
    Calculator calculator{formula, lookUp};
    const double result = calculator.Sum();
    // Blanks at the end are gone by now, so what is left is text that no rule could use, such as
    // the second number in '1 2'.
    if (!calculator.rest.empty())
        throw std::invalid_argument(fmt::format("cannot calculate '{}'", calculator.rest));
    if (!std::isfinite(result))
        throw std::invalid_argument("a division by zero");
    return result;
}

size_t NameLength(std::string_view text)
{
    // The cast matters because isdigit is undefined for negative values, which a plain char may
    // hold.
    if (text.empty() || std::isdigit(uint8_t(text.front())))
        return 0;
    return std::ranges::find_if(text, [](uint8_t c) { return !std::isalnum(c) && c != '_'; }) - text.begin();
}

} // namespace kivra
