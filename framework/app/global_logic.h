// A global logic runs for the whole process, whatever the status or the scene. It is created by its
// class's name, so the class must be registered. What its Init or Update throws is logged as an
// error, and it runs on.
#pragma once

#include <memory>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"

namespace tamberlode {

class IApplicationGlobalLogic : public Object {
public:
    virtual void Init() {}
    virtual void Update() {}

    DESCRIBE(IApplicationGlobalLogic, void)
};

class GlobalLogicManager {
public:
    static void Init();

    // Throws for a name that was created before, or that names no global logic.
    static void InitLogic(const std::string& logicName);

    // Throws MissingKeyError for a logic that was never created.
    template <class T>
    static T& GetLogic() {
        return dynamic_cast<T&>(GetLogic(ClassName<T>()));
    }

    static void OnUpdate();

private:
    static IApplicationGlobalLogic& GetLogic(const std::string& logicName);

    // In the order of creation, which is the order in which they are stepped.
    static inline OrderedMap<std::string, std::unique_ptr<IApplicationGlobalLogic>> s_GlobalStatus;
};

}  // namespace tamberlode
