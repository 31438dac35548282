// Every living T, oldest first, for a T that derives from Roster<T>. It spares each frame a search
// of the scene. Members of templates and inactive objects are listed too.
#pragma once

#include <vector>

namespace tamberlode {

template <class T>
class Roster {
public:
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    template <class Visitor>
    static void ForEach(Visitor&& visit) {
        for (Roster* member : members()) visit(static_cast<T&>(*member));
    }

protected:
    Roster() { members().push_back(this); }
    ~Roster() { std::erase(members(), this); }

private:
    static std::vector<Roster*>& members() {
        static auto& all = *new std::vector<Roster*>;
        return all;
    }
};

}  // namespace tamberlode
