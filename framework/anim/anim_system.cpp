// AnimSystem's list of running records.
#include "framework/anim/anim_system.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace tamberlode {
namespace {

constexpr const char* kObjectName = "AnimSystem";
// An animation shorter than the frame, whose callback starts it anew, would never let the frame
// end. Beyond this many, new records wait for the next one.
constexpr std::size_t kMostNewRecordsInAFrame = 1000;

void Step(AnimData& record) {
    Guard("an animation's step", [&] { record.executeUpdate(); });
}

// Answers whether the record goes on.
bool Play(AnimData& record) {
    // Asked anew in every frame, as the object may have gone since the last one.
    if (!record.canRun()) return false;
    Step(record);
    if (!record.m_isDone) return true;
    // The callback precedes the replay decision, so it runs at the end of a pass even if another
    // follows.
    record.ExecuteCallBack();
    return record.AnimReplayLogic();
}

}  // namespace

AnimSystem& AnimSystem::GetInstance() {
    // Once the component has gone, the reference tests false and the search starts over.
    if (instance) return *instance;
    SceneObject* object = scene::Find(kObjectName);
    if (!object) object = &SceneObject::Create(kObjectName);
    instance = object->GetComponent<AnimSystem>();
    if (!instance) instance = object->AddComponent<AnimSystem>();
    object->KeepAcrossScenes();
    return *instance;
}

AnimSystem::Record AnimSystem::Run(Record record) {
    // Init comes first, so if it throws, the list has not taken the record.
    record->Init();
    GetInstance()._animList.push_back(record);
    return record;
}

void AnimSystem::Update() {
    // With ten records running, a frame makes at most 1010 steps.
    std::size_t stepsLeft = _animList.size() + kMostNewRecordsInAFrame;
    for (_next = 0; _next < _animList.size() && stepsLeft > 0; --stepsLeft) {
        // The copy keeps the record alive if its callback removes it. _next moves on before Play,
        // so that Remove can correct it: if the record at 2 removes the one at 0, _next falls from
        // 3 to 2, where the following record now stands.
        const Record record = _animList[_next++];
        if (!Play(*record)) _removeList.push_back(record);
    }
    // A record that a callback has already stopped is no longer found, and Remove does nothing.
    for (const Record& record : _removeList) Remove(record);
    _removeList.clear();
}

void AnimSystem::Remove(const Record& record) {
    const auto found = std::find(_animList.begin(), _animList.end(), record);
    if (found == _animList.end()) return;
    if (static_cast<std::size_t>(found - _animList.begin()) < _next) --_next;
    _animList.erase(found);
}

// The callbacks all run before anything is removed. The records must come as a list of their own,
// since callbacks may change _animList meanwhile.
void AnimSystem::Stop(const std::vector<Record>& records, bool isCallBack) {
    for (const Record& record : records) {
        if (isCallBack && record->canRun()) record->ExecuteCallBack();
    }
    for (const Record& record : records) GetInstance().Remove(record);
}

void AnimSystem::StopAnim(const SceneObject& animGameObject, bool isCallBack) {
    std::vector<Record> own;
    for (const Record& record : GetInstance()._animList) {
        if (record->m_animGameObejct.get() == &animGameObject) own.push_back(record);
    }
    Stop(own, isCallBack);
}

void AnimSystem::StopAnim(Record animData, bool isCallBack) {
    if (!animData) throw NoneError("There is no animation to stop");
    Stop({animData}, isCallBack);
}

void AnimSystem::FinishAnim(Record animData) {
    if (!animData) throw NoneError("There is no animation to finish");
    // With the time at its end, the step below applies the final value.
    animData->m_currentTime = animData->m_totalTime;
    if (animData->canRun()) Step(*animData);
    Stop({animData}, true);
}

void AnimSystem::ClearAllAnim(bool isCallBack) {
    const std::vector<Record> all = GetInstance()._animList;
    Stop(all, isCallBack);
    // What the callbacks have started goes too.
    GetInstance()._animList.clear();
    // If a callback called this during Update, the loop there finds the list empty and ends.
    GetInstance()._next = 0;
}

}  // namespace tamberlode
