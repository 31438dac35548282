// How a class states the facts of type_facts.h. They follow its DESCRIBE:
//
//     DESCRIBE(Door, Component, swingTime, Knock)
//     DESCRIBE_FACTS(facts) {
//         facts.Property<&Door::Angle, &Door::SetAngle>("Angle");
//         facts.Static<&Door::count>("count");
//         facts.Constructor<float>();
//         facts.Interface<ILockable>();
//         facts.Mark(SecretAttribute(), "swingTime");
//     }
//
// It does not work in a class template.
#pragma once

#include "engine/core/type_facts.h"
#include "engine/core/type_of.h"

// The facts announce themselves, so they hold for a class that is mapped but never registered.
#define DESCRIBE_FACTS(builder)                                 \
    [[maybe_unused]] static inline const bool kFactsAnnounced = \
        ::tamberlode::FactsBuilder<DescribedClass>::Announce(); \
    static void DescribeFacts(::tamberlode::FactsBuilder<DescribedClass>& builder)

namespace tamberlode {

template <class T>
class FactsBuilder {
public:
    static bool Announce() {
        types::Announce(typeid(T), [](TypeFacts& facts) {
            FactsBuilder builder(facts);
            T::DescribeFacts(builder);
        });
        return true;
    }

    template <auto getter, auto setter = nullptr>
    void Property(std::string_view name) {
        using Held = std::decay_t<std::invoke_result_t<decltype(getter), T&>>;
        const auto get = [](void* object) -> std::shared_ptr<void> {
            return std::make_shared<Held>((detail::As<T>(object).*getter)());
        };
        _facts.properties.push_back({name, &TypeOf<Held>, &TypeOf<T>, get, Setter<Held, setter>()});
    }

    template <class Held, auto setter>
    void WriteOnlyProperty(std::string_view name) {
        _facts.properties.push_back(
            {name, &TypeOf<Held>, &TypeOf<T>, nullptr, Setter<Held, setter>()});
    }

    // A static field or a static method.
    template <auto member>
    void Static(std::string_view name) {
        using Member = std::remove_pointer_t<decltype(member)>;
        if constexpr (std::is_function_v<Member>) {
            _facts.staticMethods.push_back({name, detail::Signature<Member*>::Parameters(),
                                            &TypeOf<T>,
                                            &detail::MemberBuilder<T>::template Call<member>});
        } else {
            _facts.staticFields.push_back(
                {name, &TypeOf<Member>, &TypeOf<T>, [](void*) -> void* { return member; }});
        }
    }

    template <class... Taken>
    void Constructor() {
        using Signature = detail::Signature<Value (*)(Taken...)>;
        const auto call = [](const Args& arguments) {
            return Signature::Call(&Construct<Taken...>, arguments);
        };
        _facts.constructors.push_back({Signature::Parameters(), call});
    }

    // A described interface brings its bases with it.
    template <class Listed>
    void Interface() {
        static_assert(std::is_base_of_v<Listed, T>);
        _facts.interfaces.push_back(&typeid(Listed));
        if constexpr (detail::DescribedRecord<Listed>) {
            using Base = typename Listed::DescribedBase;
            if constexpr (!std::is_void_v<Base>) Interface<Base>();
        }
    }

    // On a field or a property; without one, on the class.
    void Mark(Value marker, std::string_view member = {}) {
        _facts.attributes.push_back({member, std::move(marker)});
    }

private:
    explicit FactsBuilder(TypeFacts& facts) : _facts(facts) {}

    template <class Held, auto setter>
    static auto Setter() -> void (*)(void*, const void*) {
        if constexpr (std::is_null_pointer_v<decltype(setter)>) {
            return nullptr;
        } else {
            return [](void* object, const void* value) {
                (detail::As<T>(object).*setter)(detail::As<const Held>(value));
            };
        }
    }

    template <class... Taken>
    static Value Construct(const Taken&... arguments) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return std::shared_ptr<Object>(std::make_shared<T>(arguments...));
        } else {
            return T(arguments...);
        }
    }

    TypeFacts& _facts;
};

}  // namespace tamberlode
