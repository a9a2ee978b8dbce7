#pragma once

#include "tools/pack/Problems.h"

namespace kivra {

/// The `vars` of one object, in front of those of the objects around it.
class Variables {
public:
    Variables(Value definitions, Variables* outer, Problems& problems);

    /// Replaces `$name` and `$(formula)` throughout the value.
    void Substitute(Value& value);

private:
    Value LookUp(std::string_view name);
    Value Evaluate(std::string_view formula);
    Value Interpolate(std::string_view text);

    Value m_definitions;
    Variables* m_outer;
    Problems& m_problems;
    /// Within its own definition, a name means the outer variable.
    std::set<const Value*> m_evaluating;
};

} // namespace kivra
