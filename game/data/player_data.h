// Counts the starts of the game, in the device's preferences.
#pragma once

#include "engine/core/math.h"
#include "engine/services/preferences.h"

namespace tamberlode {

class PlayerData {
public:
    void Init() { Login(); }
    void Login() { SetLoginTime(SaturatingAdd(preferences::GetInt(LoginTimes), 1)); }

    int LoginTime() const { return loginTimes; }
    void SetLoginTime(int count) {
        loginTimes = count;
        preferences::SetInt(LoginTimes, count);
    }

private:
    static constexpr char LoginTimes[] = "LoginTimes";

    int loginTimes = 0;
};

}  // namespace tamberlode
