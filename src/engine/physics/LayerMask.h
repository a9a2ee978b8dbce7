#pragma once

#include "engine/scene/Codec.h"

namespace kivra {

/// A set of layers. Content gives one name, a list of names, or `all`.
class LayerMask {
public:
    constexpr LayerMask() = default;
    static constexpr LayerMask All() { return LayerMask(~0u); }
    template <class... Layer>
    static constexpr LayerMask Of(Layer... layers)
    {
        return LayerMask((0u | ... | (1u << layers)));
    }

    constexpr bool Empty() const { return m_bits == 0; }
    constexpr bool Contains(int layer) const { return m_bits >> layer & 1; }
    constexpr LayerMask With(int layer) const { return LayerMask(m_bits | 1u << layer); }
    constexpr LayerMask Without(int layer) const { return LayerMask(m_bits & ~(1u << layer)); }
    constexpr LayerMask Inverse() const { return LayerMask(~m_bits); }
    constexpr uint32_t Bits() const { return m_bits; }
    bool operator==(const LayerMask&) const = default;

private:
    explicit constexpr LayerMask(uint32_t bits) : m_bits(bits) {}

    uint32_t m_bits = 0;
};

template <>
struct Codec<LayerMask> {
    static void Read(const Value& value, LayerMask& out, Reader& reader);
    static Value Write(LayerMask mask);
};

/// Which layers take notice of each other; at first all do. It lasts for the process, and queries ignore it.
class LayerMatrix {
public:
    /// From now on `layer` meets no layers but these, and they it. Every call has the last word on its pairs.
    static void MeetOnly(int layer, LayerMask others);
    /// Solid colliders of the two pass through each other, while their triggers still fire.
    static void PassThrough(int first, int second);
    /// Solid colliders of the two pass through each other, yet each touch is told as a collision.
    static void Graze(int first, int second);

    static LayerMask Met(int layer);
    /// Their solids push each other apart.
    static bool Blocks(int first, int second);
    /// Their solids touch without pushing.
    static bool Grazes(int first, int second);
};

} // namespace kivra
