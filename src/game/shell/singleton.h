#pragma once

#include "engine/core/ref.h"

namespace game {

/// Something of which `Singletons` keeps one instance.
class ISingleton {
public:
    virtual ~ISingleton() = default;

    /// Registers the object under its own type, unless another one holds that place, which is an error.
    virtual void Initialize() = 0;

protected:
    /// True the one time that the object takes its place.
    bool Claim(const engine::Tracked& self);

private:
    bool hasInit = false;
};

/// A singleton outside any scene. `Singletons` makes it when it is first asked for, and keeps it for the whole run.
class Singleton : public ISingleton, public engine::Tracked {
public:
    void Initialize() override {
        if (Claim(*this)) OnInit();
    }

protected:
    virtual void OnInit() {}
};

}  // namespace game
