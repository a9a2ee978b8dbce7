#pragma once

#include "engine/physics/Contact.h"

namespace kivra {

/// What a relay entry with a sender delivers.
struct CollisionData {
    /// The other collider, whichever kind of contact it was.
    Ref<Collider> Other() const;

    Ref<SceneObject> sender;
    std::variant<Ref<Collider>, Collision> data;
};

/// Forwards its object's contacts to other objects as named messages. A receiver takes the `Collider&` of a trigger
/// contact, the `const Collision&` of a collision, or a `const CollisionData&` when the entry has a sender.
///
///     Trigger2DHelper: {m_layerMask: player, m_onTriggerEnter2D: [{targetObject: .., method: PlayerDetect}]}
class Trigger2DHelper final : public Component {
public:
    struct TriggerHandler {
        static void Describe(Schema<TriggerHandler>& schema);

        Ref<SceneObject> sender;
        Ref<SceneObject> targetObject;
        std::string method;
    };

    static void Describe(Schema<Trigger2DHelper>& schema);

private:
    using Handlers = std::vector<TriggerHandler>;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    template <class Contact>
    void Relay(const Handlers& handlers, Ref<Collider> other, Contact& contact) const;

    /// Empty relays every layer.
    LayerMask m_layerMask;
    Handlers m_onTriggerEnter2D;
    Handlers m_onTriggerExit2D;
    Handlers m_onTriggerStay2D;
    Handlers m_onCollisionEnter2D;
    Handlers m_onCollisionExit2D;
    Handlers m_onCollisionStay2D;
};

} // namespace kivra
