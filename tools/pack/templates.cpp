/*
 * Composes each YAML file into a Blueprint, adds its JSON to the catalogue as a Template, and then
 * builds and validates the object trees. A TemplateError speaks of an object path, a class and a
 * reason, so Refuse finds the object in the Blueprint and Culprit searches its nodes for the place
 * in the source.
 */
#include "tools/pack/templates.h"

#include "engine/scene/template.h"
#include "tools/pack/blueprint.h"
#include "tools/pack/media.h"

namespace tamberlode::pack {
namespace {

// Keeps the nodes, which know their places, beside the template made from their JSON, which does
// not.
struct Draft {
    Blueprint blueprint;
    std::shared_ptr<Template> packed;
};

// Finds the key or value that a message speaks of: the one that it quotes at greatest length.
class Culprit {
public:
    Culprit(const Node& fields, std::string_view message) : place(fields.keyPlace) {
        // A field that cannot be read is named first, as in "size: x: the reason".
        const Node* node = &fields;
        // For "size: x: the reason", the first turn finds the field "size", drops "size: " and
        // goes on inside that field with "x: the reason".
        while (const Node* field = node->Find(message.substr(0, message.find(": ")))) {
            // If the message is the key and nothing more, removing two further characters would
            // run past its end. An empty name would match a list's item, since those have no key.
            if (message.size() <= field->key.size() || field->key.empty()) break;
            message.remove_prefix(field->key.size() + 2);
            node = field;
            place = field->place;
        }
        const std::vector<std::string> pieces = Split(message, '"');
        // Splitting at the quotes leaves the quoted parts at the odd positions: in no "a" in "b",
        // pieces 1 and 3 are a and b.
        for (std::size_t i = 1; i < pieces.size(); i += 2) Search(*node, pieces[i]);
    }

    Place place;

private:
    void Search(const Node& node, const std::string& quoted) {
        // A whole match scores one more than a partial one: for the quote "Coin", a key or text
        // "Coin" scores 5 and the text "Coins" scores 4.
        if (node.key == quoted) Consider(node.keyPlace, quoted.size() + 1);
        if (node.text.find(quoted) != std::string::npos) {
            Consider(node.place, quoted.size() + (node.text == quoted));
        }
        for (const Node& item : node.items) Search(item, quoted);
    }

    void Consider(const Place& candidate, std::size_t score) {
        // On a tie the first place found stays. A score of 1 or less is ignored, so an empty
        // quote, or one letter inside a longer text, does not move the place.
        if (score <= std::max<std::size_t>(_best, 1)) return;
        _best = score;
        place = candidate;
    }

    std::size_t _best = 0;
};

[[noreturn]] void Refuse(Blueprint& root, const TemplateError& error) {
    // The path begins with the root's own name, which FindChild is not given: "Menu/Panel/Button"
    // is looked up as "Panel/Button", and "Menu" is the root itself.
    const std::size_t slash = error.objectPath.find('/');
    const Blueprint& object =
        slash == std::string::npos ? root : *root.FindChild(error.objectPath.substr(slash + 1));
    const Node* component = object.components.Find(error.className);
    throw Refusal(Culprit(component ? *component : object.properties, error.reason).place,
                  error.what());
}

// Builds the path in the form that Refuse takes apart, and turns whatever standard exception a
// component throws into a TemplateError that ForEachRoot can place.
void Validate(const SceneObject& object, const std::string& path) {
    for (const auto& component : object.components()) {
        try {
            component->Validate();
        } catch (const std::exception& error) {
            throw TemplateError(path, component->className(), error.what());
        }
    }
    for (const auto& child : object.children()) Validate(*child, path + "/" + child->name);
}

void CheckCharacters(const Node& node) {
    if (const auto reason = WhyNotShowable(node.text)) throw Refusal(node.place, *reason);
    for (const Node& item : node.items) CheckCharacters(item);
}

void CheckCharacters(const Blueprint& object) {
    CheckCharacters(object.components);
    for (const Blueprint& child : object.children) CheckCharacters(child);
}

// root() is called inside the try, so an error in building a tree is traced to its source just as
// one from the step is.
template <class Step>
void ForEachRoot(std::vector<Draft>& drafts, const Step& step) {
    for (Draft& draft : drafts) {
        try {
            step(draft.packed->root());
        } catch (const TemplateError& error) {
            Refuse(draft.blueprint, error);
        }
    }
}

}  // namespace

void AddTemplates(Catalogue& catalogue, const Sources& sources) {
    Composer composer(sources);
    std::vector<Draft> drafts;
    const auto add = [&](const Source& file, const char* folder, Storage storage) -> Blueprint& {
        Blueprint blueprint = composer.Compose(file.path, file.name.substr(0, file.name.find('.')));
        CheckCharacters(blueprint);
        const auto packed = std::make_shared<Template>(blueprint.ToJson());
        catalogue.Add(folder + file.name, packed, file.path, storage);
        return drafts.emplace_back(std::move(blueprint), packed).blueprint;
    };
    for (const Source& file : sources.Files("templates", ".yaml")) {
        add(file, "Templates/", Storage::Bundle);
    }
    for (const Source& file : sources.Files("builtin", ".yaml")) {
        add(file, "Builtin/", Storage::BuiltIn);
    }
    for (const Source& file : sources.Files("scenes", ".yaml")) {
        // The reference points into the drafts and may dangle once another is added, so it is used
        // at once.
        const Node& components = add(file, "Scenes/", Storage::BuiltIn).components;
        if (!components.items.empty()) {
            throw Refusal(components.items[0].keyPlace,
                          "a scene's components belong to its children");
        }
    }

    // All are built first, since a component's check may look into another template.
    ForEachRoot(drafts, [](const SceneObject&) {});
    ForEachRoot(drafts, [](const SceneObject& root) { Validate(root, root.name); });
}

}  // namespace tamberlode::pack
