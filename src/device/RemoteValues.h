#pragma once

#include "device/Answer.h"

namespace kivra {

/// Named values that can change without a new build. Each is kept as text and converted when it is looked up.
class RemoteValues {
public:
    using Texts = std::map<std::string, std::string>;

    virtual ~RemoteValues() = default;

    virtual void SetDefaults(Texts defaults) = 0;
    /// Always asks anew. Lookups see the result only once it is activated.
    virtual void Fetch(Answer answer) = 0;
    virtual void Activate(Answer answer) = 0;

    // A value that is missing or of another kind gives the default; without one, "", 0 or false.
    virtual std::string GetText(const std::string& key) const = 0;
    virtual std::int64_t GetNumber(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
};

} // namespace kivra
