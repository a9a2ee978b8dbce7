#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// The system that the game runs on.
class Platform {
public:
    virtual ~Platform() = default;

    virtual std::string Name() const = 0;
    virtual std::string ApplicationId() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    /// The two-letter code of the user's language.
    virtual std::string Language() const = 0;

    bool IsAndroid() const { return Name() == "Android"; }
    /// Opens an http or https address. Anything else is refused with a warning: some addresses are remote values.
    void OpenAddress(const std::string& address);

private:
    virtual void OpenWebAddress(const std::string& address) = 0;
};

} // namespace kivra
