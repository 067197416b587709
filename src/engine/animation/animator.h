#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// Animates its object and those below it, as content says, driven by named parameters.
///
/// Switching it or its object off puts the pose and the parameters back as they were at first. What is set after that,
/// or before its first activation, is kept. A name that it lacks, or has with another type, is reported as an error.
class Animator final : public Component {
public:
    static void Describe(Type<Animator>& type);

    Animator();
    ~Animator() override;

    void SetBool(std::string_view name, bool value);
    /// Lasts until the animator's next frame, whether a transition takes it up or not.
    void SetTrigger(std::string_view name);
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    bool Has(std::string_view name) const;

    float speed = 1;

private:
    friend class Animators;
    struct Playback;

    /// Gathers the fields that make up the <animator> written in place.
    struct Source {
        Element element{.name = "Animator"};
        std::optional<Linker> linker;
    };
    friend void Read(const Attribute& attribute, Source& source, const Linker& linker);
    friend void Read(const Element& layer, Source& source, const Linker& linker);

    void OnFilled() override;
    void OnEnable() override;
    void OnDisable() override;
    void Step();

    Source source;
    std::unique_ptr<Playback> playback;
    bool listed = false;
};

}  // namespace engine
