#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Calls that content binds to something like a click: "Hide; ShopDialog.Show(false)". A method without an object
/// before it is looked for on the field's own object and then upward.
class Action {
public:
    void operator()() const;
    explicit operator bool() const { return !calls.empty(); }

    friend void Read(const Attribute& source, Action& action, const Linker& linker);

private:
    struct BoundCall {
        Ref<Component> target;
        MethodInfo::Call call;
    };

    std::vector<BoundCall> calls;
};

}  // namespace engine
