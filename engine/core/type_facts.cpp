/*
 * Collects the extra facts about a type the first time they are asked for, and keeps them from
 * then on. Announce only stores a function for each type; FactsOf runs it through Gather, after
 * the facts of the base have been copied in. Searches run from the back, so a class's own entries
 * win over inherited ones.
 */
#include "engine/core/type_facts.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <typeindex>

namespace tamberlode {
namespace {

struct Ledger {
    std::map<std::type_index, void (*)(TypeFacts&)> announced;
    std::map<const Type*, TypeFacts> gathered;
};

Ledger& ledger() {
    static auto& all = *new Ledger;
    return all;
}

// Asking for the base's facts recurses up the whole chain, so each class starts from a copy of all
// that its ancestors state.
TypeFacts Gather(const Type& type) {
    TypeFacts facts = type.base ? types::FactsOf(*type.base) : TypeFacts();
    // Constructors are not inherited, so the base's are dropped before the type adds its own.
    facts.constructors.clear();
    const auto announced = ledger().announced.find(*type.info);
    if (announced != ledger().announced.end()) announced->second(facts);

    // A marker must name a field or property, inherited ones included. The error leaves nothing
    // stored for this type, so the next request gathers and fails again.
    for (const Attribute& attribute : facts.attributes) {
        const std::string_view name = attribute.member;
        if (name.empty() || type.FindField(name) || facts.FindProperty(name)) continue;
        throw MissingKeyError(Format("{0} marks \"{1}\", which it lacks", type.name, name));
    }
    return facts;
}

}  // namespace

const Property* TypeFacts::FindProperty(std::string_view name) const {
    return detail::FindNamed(properties, name);
}

const Field* TypeFacts::FindStaticField(std::string_view name) const {
    return detail::FindNamed(staticFields, name);
}

const Method* TypeFacts::FindStaticMethod(std::string_view name) const {
    return detail::FindNamed(staticMethods, name);
}

const Value* TypeFacts::FindAttribute(const std::type_info& marker, std::string_view member) const {
    // The reverse search lets a class's own marker override an inherited one of the same kind on
    // the same member.
    const auto found = std::find_if(attributes.rbegin(), attributes.rend(), [&](const auto& each) {
        return each.member == member && each.marker.type() == marker;
    });
    return found == attributes.rend() ? nullptr : &found->marker;
}

namespace types {

const TypeFacts& FactsOf(const Type& type) {
    auto& gathered = ledger().gathered;
    const auto found = gathered.find(&type);
    if (found != gathered.end()) return found->second;
    // Gather may add the bases' entries before this one goes in. std::map leaves existing entries
    // where they are, so references handed out earlier stay valid.
    return gathered.emplace(&type, Gather(type)).first->second;
}

bool Implements(const Type& type, const std::type_info& interface) {
    // Starts at the base, so a type does not count as implementing itself unless its facts list
    // it.
    for (const Type* base = type.base; base; base = base->base) {
        if (*base->info == interface) return true;
    }
    const auto& listed = FactsOf(type).interfaces;
    return std::any_of(listed.begin(), listed.end(),
                       [&](const std::type_info* each) { return *each == interface; });
}

std::string FullNameOf(const Type& type) {
    if (type.kind != TypeKind::Record && type.kind != TypeKind::Enum) return type.name;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.info->name(), nullptr, nullptr, nullptr), &std::free);
    if (!demangled) return type.name;
    // "tamberlode::Texture::Resolution" first loses the namespace, then has "::" replaced by a
    // dot, giving "Texture.Resolution".
    const std::string ours = ReplaceAll(demangled.get(), "tamberlode::", "");
    return ReplaceAll(ReplaceAll(ours, "(anonymous namespace)::", ""), "::", ".");
}

void Announce(const std::type_info& info, void (*state)(TypeFacts&)) {
    // The first function announced for a type stays. One announced after the type's facts were
    // gathered has no effect on them.
    ledger().announced.emplace(info, state);
}

}  // namespace types
}  // namespace tamberlode
