#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

struct Attribute;
class LayerMask;

/// One of the layers of data/layers.xml, which also says which of them meet. The first is the default.
class Layer {
public:
    Layer() = default;
    /// Throws for a name that the file lacks.
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    uint32_t Bit() const { return 1u << index; }
    /// The layers whose colliders report contacts with this one's.
    LayerMask Meets() const;

    bool operator==(const Layer&) const = default;

private:
    uint8_t index = 0;
};

class LayerMask {
public:
    LayerMask() = default;
    LayerMask(Layer layer) : bits(layer.Bit()) {}
    static LayerMask All() { return LayerMask(~0u); }

    bool Has(Layer layer) const { return bits & layer.Bit(); }
    LayerMask operator|(LayerMask other) const { return LayerMask(bits | other.bits); }

private:
    explicit LayerMask(uint32_t bits) : bits(bits) {}

    uint32_t bits = 0;
};

void Read(const Attribute& source, Layer& layer);
void Read(const Attribute& source, LayerMask& mask);

}  // namespace engine
