#pragma once

#include "game/objects/platforms/KVMovingPlatform.h"

namespace kivra {

/// Sends the platform on its object forward when its key turns true, and back when it turns false.
class KeyedPath : public Component {
public:
    static void Describe(Schema<KeyedPath>& schema);

    /// Whether a revival switches it off, together with the switch that last sent its key.
    bool canReset = false;

protected:
    void OnCreate() override;

    virtual const std::string& TriggerKey() const = 0;
    virtual void Move(bool forward) = 0;
    virtual void OnReset() {}

private:
    void OnTrigger(const std::string& key, bool state, const Ref<SceneObject>& source);
    void OnBuffHeart();

    bool m_state = false;
    Ref<SceneObject> m_triggerSource;
};

/// Steers a MovingPlatform, which a reset leaves where it is.
class ObjectElevatorPath final : public KeyedPath {
public:
    static void Describe(Schema<ObjectElevatorPath>& schema);

private:
    const std::string& TriggerKey() const override { return m_key; }
    void Move(bool forward) override;

    std::string m_key;
};

/// Steers a KVMovingPlatform, whose path a reset starts anew from where it is.
class KVObjectElevatorPath final : public KeyedPath {
public:
    static void Describe(Schema<KVObjectElevatorPath>& schema);

private:
    const std::string& TriggerKey() const override { return m_key; }
    void Move(bool forward) override;
    void OnReset() override;

    std::string m_key;
    Ref<SceneObject> m_backupTrigger;
};

/// Steers a MovingPlatform, which a reset puts back on its first node.
class ObjectMoveableGround final : public KeyedPath {
public:
    static void Describe(Schema<ObjectMoveableGround>& schema);

private:
    const std::string& TriggerKey() const override { return m_keyTrigger; }
    void Move(bool forward) override;
    void OnReset() override;

    std::string m_keyTrigger = "null";
    Ref<SceneObject> m_backupTrigger;
};

} // namespace kivra
