/*
 * Turns text into bound calls and later makes them in the order they were written. Reading looks
 * up each receiver and method once, so a wrong name fails there and not at the click. Each call
 * runs in its target's Guard, so an ordinary exception does not stop the calls after it.
 */
#include "engine/scene/action.h"

#include "engine/core/strings.h"

namespace engine {
namespace {

Component* Receiver(const Object& object, std::string_view method) {
    for (const auto& component : object.Components())
        if (component->Info().FindMethod(method)) return component.get();
    return nullptr;
}

/// `callee` is "Method" or "Object.Method".
Component& FindReceiver(const Attribute& source, std::string_view callee, std::string_view method,
                        const Linker& linker) {
    // They differ only if there is a dot. "Menu.Show" is cut at the last one, into the path "Menu"
    // and the method "Show".
    if (callee != method) {
        const Attribute path{source.name, std::string(callee.substr(0, callee.rfind('.'))), source.where};
        const auto answers = [&](const Object& object) { return Receiver(object, method) != nullptr; };
        return *Receiver(linker.Find(path, answers, fmt::format("object with a method {}", method)), method);
    }
    // The nearest object wins, and on it the first component that has the method.
    for (const Object* object = &linker.Owner(); object; object = object->Parent())
        if (Component* receiver = Receiver(*object, method)) return *receiver;
    source.Fail(fmt::format("no component here or above has a method {}", method));
}

}  // namespace

void Action::operator()() const {
    for (const auto& [target, call] : calls)
        if (target) target->Guard([&] { call(*target); });
}

void Read(const Attribute& source, Action& action, const Linker& linker) {
    action.calls.clear();
    for (const std::string_view written : Split(source.value, ';')) {
        const std::string_view text = Trim(written), callee = text.substr(0, text.find('('));
        // Without a dot, `rfind` gives npos, and npos + 1 is 0, so the name is the whole callee. A
        // dot in the argument, as in "Wait(0.5)", does no harm because the callee ends at the
        // bracket.
        const std::string_view name = callee.substr(callee.rfind('.') + 1), brackets = text.substr(callee.size());
        if (!brackets.empty() && !brackets.ends_with(')')) source.Fail("')' is missing");
        const std::string_view argument = brackets.empty() ? "" : brackets.substr(1, brackets.size() - 2);

        Component& receiver = FindReceiver(source, callee, name, linker);
        const MethodInfo& method = *receiver.Info().FindMethod(name);
        // Equal means a mismatch: an argument is wanted but empty, or given but not wanted.
        // "Show()" counts as having none.
        if (method.takesArgument == argument.empty())
            source.Fail(fmt::format("{} takes {} argument", name, method.takesArgument ? "one" : "no"));
        action.calls.push_back({&receiver, method.bind({source.name, std::string(argument), source.where})});
    }
}

}  // namespace engine
