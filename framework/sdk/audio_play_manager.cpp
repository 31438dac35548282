/*
 * Owns the two players through one component, which moves their fades each frame and tidies up at
 * intervals. The three volume settings are static: a setter clamps its value and passes the
 * product with the total to both players, or only stores it while there are none. The first
 * component reads the saved volumes and publishes its players, and a later copy that finds them
 * there stays idle.
 */
#include "framework/sdk/audio_play_manager.h"

#include "engine/scene/clock.h"
#include "framework/data/record_manager.h"

namespace tamberlode {
namespace {

constexpr char kRecord[] = "GameSettingData";
constexpr char kTotleKey[] = "TotleVolume";
constexpr char kMusicKey[] = "MusicVolume";
constexpr char kSfxKey[] = "SFXVolume";
constexpr float kCleanUpInterval = 4;

}  // namespace

void AudioPlayManager::Init() {
    if (a2DPlayer) return;
    SceneObject& home = SceneObject::Create("[AudioManager]");
    home.KeepAcrossScenes();
    home.AddComponent<AudioPlayManager>();
}

void AudioPlayManager::SetTotleVolume(float volume) {
    totleVolume = Clamp01(volume);
    ApplyMusicVolume();
    ApplySFXVolume();
}

void AudioPlayManager::SetMusicVolume(float volume) {
    musicVolume = Clamp01(volume);
    ApplyMusicVolume();
}

void AudioPlayManager::SetSFXVolume(float volume) {
    sfxVolume = Clamp01(volume);
    ApplySFXVolume();
}

void AudioPlayManager::SaveVolume() {
    const std::shared_ptr<RecordTable> record = RecordManager::GetData(kRecord);
    record->SetRecord(kTotleKey, totleVolume);
    record->SetRecord(kMusicKey, musicVolume);
    record->SetRecord(kSfxKey, sfxVolume);
    RecordManager::SaveData(kRecord, *record);
}

void AudioPlayManager::Created() {
    // A second copy must not replace the players, or calls would no longer reach the sounds
    // already under way.
    if (a2DPlayer) return;
    _flat = std::make_unique<Audio2DPlayer>(*this);
    _positional = std::make_unique<Audio3DPlayer>(*this);
    a2DPlayer = _flat.get();
    a3DPlayer = _positional.get();
    // The players have to be published by now, since the setters reach them only through the
    // static pointers. A volume that was never saved starts at 1.
    SetTotleVolume(RecordManager::GetFloatRecord(kRecord, kTotleKey, 1));
    SetMusicVolume(RecordManager::GetFloatRecord(kRecord, kMusicKey, 1));
    SetSFXVolume(RecordManager::GetFloatRecord(kRecord, kSfxKey, 1));
}

void AudioPlayManager::Update() {
    if (!_flat) return;
    _flat->UpdateFade();
    _positional->UpdateFade();

    // Unscaled time keeps the clean-up going while the game's time is slowed or stopped. The count
    // starts at 0, so the first frame already cleans up.
    runTimeCount -= clock::unscaledDeltaTime();
    if (runTimeCount > 0) return;
    runTimeCount = kCleanUpInterval;
    _positional->ClearDestroyObjectData();
    _flat->ClearMoreAudioAsset();
}

// The next scene's copy is created before the memory of this one is freed.
void AudioPlayManager::Destroyed() {
    // Only the copy that made the players may withdraw them. An idle copy that goes away must
    // leave the pointers alone.
    if (!_flat) return;
    a2DPlayer = nullptr;
    a3DPlayer = nullptr;
}

void AudioPlayManager::ApplyMusicVolume() {
    if (!a2DPlayer) return;
    // With a total of 0.5 and music at 0.8, both players get 0.4. Each sound's own scale is
    // multiplied in later, by its asset.
    a2DPlayer->SetMusicVolume(totleVolume * musicVolume);
    a3DPlayer->SetMusicVolume(totleVolume * musicVolume);
}

void AudioPlayManager::ApplySFXVolume() {
    if (!a2DPlayer) return;
    a2DPlayer->SetSFXVolume(totleVolume * sfxVolume);
    a3DPlayer->SetSFXVolume(totleVolume * sfxVolume);
}

}  // namespace tamberlode
