/*
 * Turns layer names into indexes and the named pairs into bit masks, both from one markup file.
 * The declarations are read on first use and kept; a layer's index is its place in that list, and
 * its bit in a mask follows from the index. The meeting matrix is built from the same list by the
 * first call that asks for it. Attributes are resolved by the constructor's name search, so an
 * unknown name is reported at its attribute.
 */
#include "engine/scene/layer.h"

#include <bit>

#include "engine/core/markup.h"

namespace engine {
namespace {

// `Bit` shifts a 32-bit one by the index, so 31 is the highest index that has a bit.
constexpr size_t kMostLayers = 32;

/// A fault here is fatal, or every object that has a layer would report it again.
std::vector<Element> ReadDeclarations() {
    try {
        Element file = LoadMarkup("data/layers.xml");
        if (file.children.size() > kMostLayers) file.Fail(fmt::format("there can be {} layers at most", kMostLayers));
        for (const Element& layer : file.children) layer.Allow({"name", "meets"});
        return std::move(file.children);
    } catch (const ContentError& error) {
        throw FatalError(error.what());
    }
}

const std::vector<Element>& Declarations() {
    static const std::vector<Element> layers = ReadDeclarations();
    return layers;
}

/// Meeting is mutual, so the file names each pair once.
std::vector<LayerMask> ReadMatrix() {
    std::vector<LayerMask> matrix(Declarations().size());
    const auto add = [&](Layer to, Layer met) {
        // The bit leads back to the index: the third layer has bit 4, whose two trailing zeros
        // give row 2.
        LayerMask& row = matrix[std::countr_zero(to.Bit())];
        row = row | met;
    };
    for (const Element& declaration : Declarations()) {
        const Attribute* meets = declaration.Find("meets");
        if (!meets) continue;
        const Layer layer(declaration["name"].value);
        for (const Attribute& name : meets->Items()) {
            Layer other;
            Read(name, other);
            add(layer, other);
            add(other, layer);
        }
    }
    return matrix;
}

}  // namespace

Layer::Layer(std::string_view name) {
    const std::vector<Element>& layers = Declarations();
    while (index < layers.size() && layers[index]["name"].value != name) ++index;
    if (index == layers.size()) throw std::invalid_argument(fmt::format("unknown layer '{}'", name));
}

std::string_view Layer::Name() const { return Declarations()[index]["name"].value; }

LayerMask Layer::Meets() const {
    static const std::vector<LayerMask> matrix = ReadMatrix();
    return matrix[index];
}

void Read(const Attribute& source, Layer& layer) {
    try {
        layer = Layer(source.value);
    } catch (const std::invalid_argument&) {
        source.Fail("unknown layer");
    }
}

void Read(const Attribute& source, LayerMask& mask) {
    // Cleared first, so the listed names replace a default instead of adding to it.
    mask = {};
    for (const Attribute& name : source.Items()) {
        Layer layer;
        Read(name, layer);
        mask = mask | layer;
    }
}

}  // namespace engine
