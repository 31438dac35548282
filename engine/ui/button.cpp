/*
 * Finds and calls the method that a button names as text. The text is resolved through the type
 * registry on each click, then a component of that class is sought, first upwards from the button
 * and then through the scene. Validate resolves the same text ahead of time and also checks the
 * argument, so that a bad name shows before anyone clicks.
 */
#include "engine/ui/button.h"

#include "engine/core/json_mapping.h"
#include "engine/scene/scene.h"

namespace tamberlode {
namespace {

struct Handler {
    const Type& type;
    const Method& method;
};

Handler ParseHandler(const std::string& click) {
    const std::vector<std::string> names = Split(click, '.');
    if (names.size() != 2) throw ParseError(Format("\"{0}\" is not \"Class.Method\"", click));
    const Type* type = types::Find(names[0]);
    if (!type) throw MissingKeyError(Format("\"{0}\" names no known class", click));
    const Method* method = type->FindMethod(names[1]);
    if (!method) throw MissingKeyError(Format("\"{0}\" names no described method", click));
    return {*type, *method};
}

Component* FindOn(const SceneObject& object, const Type& wanted) {
    for (const auto& component : object.components()) {
        const Component& candidate = *component;
        // The lookup uses the component's actual class, so one derived from the wanted class
        // matches too. A class missing from the registry is passed over.
        const Type* type = types::Find(typeid(candidate));
        if (type && type->DerivesFrom(wanted)) return component.get();
    }
    return nullptr;
}

Component* FindAbove(const SceneObject& object, const Type& wanted) {
    Component* found = FindOn(object, wanted);
    return found || !object.parent() ? found : FindAbove(*object.parent(), wanted);
}

Component* FindInScene(const Type& wanted) {
    Component* found = nullptr;
    for (const auto& root : scene::roots()) {
        root->Visit([&](const SceneObject& object) {
            // Visit runs on after a match, so the test on `found` keeps the first one.
            if (!found && object.isActive()) found = FindOn(object, wanted);
        });
    }
    return found;
}

void CheckArgument(const Method& method, const Json& argument) {
    // A null argument counts as none: a method with one parameter needs a value that is not null,
    // and one with two parameters is refused either way.
    if (method.parameters.size() != (argument.isNull() ? 0u : 1u)) {
        throw ParseError(Format("{0} takes {1} arguments, and the button gives {2}", method.name,
                                method.parameters.size(), argument.isNull() ? "none" : "one"));
    }
    // Converted only for the exception that an unfit value raises; the result is dropped.
    if (!argument.isNull()) ValueFromJson(method.parameters[0](), argument);
}

}  // namespace

void Button::OnPointerClick(const PointerEvent&) {
    if (!click.empty()) {
        const Handler handler = ParseHandler(click);
        Component* target = FindAbove(object(), handler.type);
        if (!target) target = FindInScene(handler.type);
        if (!target) throw NoneError(Format("The button {0} finds no {1}", name(), click));
        CallMethod(*target, handler.method.name, argument);
    }
    onClick();
}

void Button::Validate() const {
    if (click.empty()) return;
    const Handler handler = ParseHandler(click);
    CheckArgument(handler.method, argument);

    // The search covers the whole tree that holds the button, without the test for active objects
    // that FindInScene makes. A handler that lives under another root is found by a click but
    // refused here.
    SceneObject* root = &object();
    while (root->parent()) root = root->parent();
    bool held = false;
    root->Visit([&](const SceneObject& part) { held = held || FindOn(part, handler.type); });
    if (!held) throw NoneError(Format("nothing in {0} handles \"{1}\"", root->name, click));
}

}  // namespace tamberlode
