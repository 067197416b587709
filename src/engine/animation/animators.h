#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/markup.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/render/picture.h"

namespace engine {

class Animator;
struct AnimatorDefinition;

/// Knows every <animator> under animators/, and plays the `Animator` components that are running.
class Animators : public Service<Animators> {
public:
    Animators();

    /// Adds the definitions in one expanded file.
    void Add(Element file);
    /// Reads them all, also those that nothing uses, and reports their faults.
    void CheckAll() const;

    const Element& SourceOf(const Attribute& name) const;
    /// Animators that only name what they use share one definition.
    std::shared_ptr<const AnimatorDefinition> DefinitionOf(const Element& source);

    /// Tracks hold pictures as numbers, which are given out here.
    int NumberOf(const Picture& picture);
    const Picture& PictureAt(int number) const { return pictures.at(number); }

    void Enlist(Animator& animator);
    void Step();

private:
    std::map<std::string, Element> sources;
    std::map<std::string, std::shared_ptr<const AnimatorDefinition>> shared;
    std::vector<Picture> pictures;
    std::vector<Ref<Animator>> playing;
};

}  // namespace engine
