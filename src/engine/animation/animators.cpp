/*
 * Gathers the markup of animators under their names, reads definitions from it on demand, and
 * steps those that run. `sources` keeps unread elements, so a definition is parsed when
 * DefinitionOf or CheckAll asks for it. An Animator gets into `playing` through Enlist and leaves
 * it in Step; its `listed` flag has to agree with that list.
 */
#include "engine/animation/animators.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_reader.h"
#include "engine/core/assets.h"

namespace engine {

Animators::Animators() {
    for (const std::string& path : Assets::List("animators", ".xml")) Guarded([&] { Add(LoadMarkup(path)); });
}

void Animators::Add(Element file) {
    for (Element& source : file.children) {
        if (source.name != "animator") source.Fail("<animator> is expected");
        // The name is copied, since the element that holds it is moved into the map below.
        const std::string name = source["name"].value;
        if (const auto first = sources.find(name); first != sources.end())
            source.Fail(fmt::format("{} is already defined at {}:{}", name, first->second.where.file,
                                    first->second.where.line));
        sources.emplace(name, std::move(source));
    }
}

void Animators::CheckAll() const {
    for (const auto& entry : sources) Guarded([&] { ReadAnimator(entry.second); });
}

const Element& Animators::SourceOf(const Attribute& name) const {
    const auto found = sources.find(name.value);
    if (found == sources.end()) name.Fail("unknown animator");
    return found->second;
}

std::shared_ptr<const AnimatorDefinition> Animators::DefinitionOf(const Element& source) {
    const auto read = [&] { return std::make_shared<const AnimatorDefinition>(ReadAnimator(source)); };
    const Attribute* used = source.Find("use");
    // Any further attribute or child makes the element a definition of its own. If reading throws,
    // the shared entry stays null and the next call tries again.
    if (!used || source.attributes.size() > 1 || !source.children.empty()) return read();
    auto& definition = shared[used->value];
    if (!definition) definition = read();
    return definition;
}

int Animators::NumberOf(const Picture& picture) {
    // Equal pictures get the same number, and nothing is ever removed, so a number stays valid.
    const size_t number = std::ranges::find(pictures, picture) - pictures.begin();
    if (number == pictures.size()) pictures.push_back(picture);
    return static_cast<int>(number);
}

void Animators::Enlist(Animator& animator) {
    if (!std::exchange(animator.listed, true)) playing.emplace_back(&animator);
}

// Goes by index because a step may append to `playing` and so move its storage.
void Animators::Step() {
    // One that a track or an event activates joins the list meanwhile, and so has its pose in this very frame.
    for (size_t i = 0; i < playing.size(); ++i)
        if (Animator* animator = playing[i]; animator && animator->Running()) animator->Step();
    // The assignment within the test clears `listed` for those that stopped, so that Enlist can
    // add them again.
    std::erase_if(playing, [](Animator* animator) { return !animator || !(animator->listed = animator->Running()); });
}

}  // namespace engine
