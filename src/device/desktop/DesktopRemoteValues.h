#pragma once

#include "device/RemoteValues.h"
#include "device/desktop/Script.h"

namespace kivra {

/// Fetches from a file that holds one JSON object: by default remote-values.json, beside the program.
class DesktopRemoteValues final : public StandIn<RemoteValues> {
public:
    using StandIn::StandIn;

    void UseFile(std::string path);
    void UseText(std::string json);

    void SetDefaults(Texts defaults) override { m_defaults = std::move(defaults); }
    /// What the game gave as defaults: each key it looks up as a single value, with the value it has without one.
    const Texts& Defaults() const { return m_defaults; }
    void Fetch(Answer answer) override;
    void Activate(Answer answer) override;
    std::string GetText(const std::string& key) const override;
    std::int64_t GetNumber(const std::string& key) const override;
    bool GetBool(const std::string& key) const override;

private:
    Outcome Read();
    template <class T>
    T Get(const std::string& key, std::optional<T> (*convert)(const std::string&)) const;

    std::string m_path;
    std::optional<std::string> m_text;
    Texts m_defaults, m_fetched, m_active;
};

} // namespace kivra
