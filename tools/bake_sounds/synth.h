#pragma once

#include "clip.h"
#include "dice.h"
#include "recipe.h"

namespace bake {

/// The raw wave of a layer whose source is an oscillator or noise.
Clip Generate(const Layer& layer, Dice& dice);

/// Runs `clip` through the layer's filters, vowels, drive and envelope. The result peaks at 1.
void Shape(Clip& clip, const Layer& layer);

}  // namespace bake
