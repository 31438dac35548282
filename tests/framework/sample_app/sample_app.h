// A small application for the framework's tests. Its statuses, its global logic and its windows
// write what happens to them into one journal.
#pragma once

#include <string>
#include <vector>

#include "framework/app/application_status.h"
#include "framework/app/global_logic.h"

namespace tamberlode {

void RegisterSampleAppTypes();

namespace journal {

// Throws after writing the line that `failAt` names.
void Write(const std::string& line);
inline std::string failAt;
// Whether the steps of every frame are written too.
inline bool withFrames = false;

// The lines since the last call.
std::vector<std::string> Take();

}  // namespace journal

class Lobby : public IApplicationStatus {
public:
    void OnCreate() override { journal::Write("create " + className()); }
    void EnterStatusTestData() override { journal::Write("test data " + className()); }
    void OnEnterStatus() override { journal::Write("enter " + className()); }
    void OnExitStatus() override { journal::Write("exit " + className()); }
    void OnUpdate() override {
        if (journal::withFrames) journal::Write("update " + className());
    }

    DESCRIBE(Lobby, IApplicationStatus)
};

class Cellar : public Lobby {
    DESCRIBE(Cellar, Lobby)
};

class Attic : public Lobby {
    DESCRIBE(Attic, Lobby)
};

class Weather : public IApplicationGlobalLogic {
public:
    void Init() override { journal::Write("init " + className()); }
    void Update() override {
        if (journal::withFrames) journal::Write("update " + className());
    }

    DESCRIBE(Weather, IApplicationGlobalLogic)
};

class Tide : public Weather {
    DESCRIBE(Tide, Weather)
};

class ProbeWindow : public UIWindowBase {
public:
    void OnInit() override { journal::Write("OnInit"); }
    void OnOpen() override { journal::Write("OnOpen"); }
    void OnCompleteEnterAnim() override { journal::Write("OnCompleteEnterAnim"); }
    void OnHide() override { journal::Write("OnHide"); }
    void OnShow() override { journal::Write("OnShow"); }
    Routine ExitAnim(UIAnimCallBack animComplete, UICallBack callback, Args arguments) override;
    void OnCompleteExitAnim() override { journal::Write("OnCompleteExitAnim"); }
    void OnClose() override { journal::Write("OnClose"); }
    void OnUIDestroy() override { journal::Write("OnUIDestroy"); }

    // Pays, and closes the window.
    void Pay();

    DESCRIBE(ProbeWindow, UIWindowBase, Pay)
};

}  // namespace tamberlode
