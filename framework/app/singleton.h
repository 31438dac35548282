// Bases that give a class T one shared instance; T is the class that derives from the base.
//
// The two for components find theirs in the scene, or make it on a new object named after the
// class, and so must not be asked for it while a scene is being torn down. A component that
// derives from one names Component as its base in DESCRIBE.
#pragma once

#include <memory>

#include "engine/scene/scene.h"

namespace tamberlode {

namespace detail {

template <class T>
T& FindOrCreate(Ref<T>& record) {
    if (!record) record = scene::FindComponent<T>();
    if (!record) record = SceneObject::Create(ClassName<T>()).template AddComponent<T>();
    return *record;
}

}  // namespace detail

// A second copy destroys its own object, unless T replaces Created without calling this one.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() { return detail::FindOrCreate(instance); }

protected:
    void Created() override {
        if (!instance) instance = static_cast<T*>(this);
        if (instance.get() == this) return;
        // It would otherwise start, and run beside the real one until the frame ends.
        SetEnabled(false);
        Destroy(object());
    }

private:
    static inline Ref<T> instance;
};

// A second copy is left alone.
template <class T>
class CSingletonMono : public Component {
public:
    static T& sInstance() { return detail::FindOrCreate(m_sInstance); }
    static bool IsValid() { return static_cast<bool>(Ref<T>(sInstance())); }

protected:
    void Created() override {
        if (!m_sInstance) m_sInstance = static_cast<T*>(this);
    }
    void Destroyed() override {
        if (m_sInstance.get() == this) m_sInstance = nullptr;
    }

private:
    static inline Ref<T> m_sInstance;
};

// For plain objects.
template <class T>
class CSingleton {
public:
    static T& sInstance() {
        if (!m_sInstance) m_sInstance = std::make_unique<T>();
        return *m_sInstance;
    }

    // The next sInstance makes a new one.
    static void Destroy() { m_sInstance.reset(); }

private:
    static inline std::unique_ptr<T> m_sInstance;
};

}  // namespace tamberlode
