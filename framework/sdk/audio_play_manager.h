// The fuller audio service: music on channels and pooled effects, flat or from scene objects, with
// three saved volumes and timed fades. Clips come from the bundles, by name.
//
// It works once Init has run or a scene carries the component. Before that, playing is a NoneError.
#pragma once

#include <memory>
#include <string>

#include "framework/sdk/audio_2d_player.h"
#include "framework/sdk/audio_3d_player.h"

namespace tamberlode {

// Gives the program static calls that go through two shared pointers, so that a caller needs no
// component at hand. The component that owns the players sets both pointers when it is created and
// clears them when it is destroyed, and the sound calls use them without a test. A music call
// passes to a player, which picks the source, and then to the shared base, which sets up a fade
// that Update carries on frame by frame. The volumes work without a player, but creating the
// players reads them anew from the saved record.
class AudioPlayManager final : public Component {
public:
    // Set and cleared together with a3DPlayer, so a test of this one stands for both.
    static inline Ref<Audio2DPlayer> a2DPlayer;
    static inline Ref<Audio3DPlayer> a3DPlayer;

    // Does nothing while players exist, so it can be called again. The object it makes survives a
    // change of scene, and the sounds of the flat player with it.
    static void Init();

    // From 0 to 1. The first multiplies the other two.
    static float TotleVolume() { return totleVolume; }
    static float MusicVolume() { return musicVolume; }
    static float SFXVolume() { return sfxVolume; }
    // The setters clamp to the range and take effect at once, but they write nothing to the
    // record.
    static void SetTotleVolume(float volume);
    static void SetMusicVolume(float volume);
    static void SetSFXVolume(float volume);
    // Writes all three volumes together. A change that is not saved is lost when players are next
    // created.
    static void SaveVolume();

    // Asking for the clip that is already playing on the channel changes nothing, not even its
    // scale or looping. Another clip takes over after the old one has faded out. The scale is
    // clamped to between 0 and 1.
    static void PlayMusic2D(const std::string& name, int channel, float volumeScale = 1,
                            bool isLoop = true, float fadeTime = kDefaultFadeTime,
                            float delay = 0) {
        a2DPlayer->PlayMusic(name, channel, volumeScale, isLoop, fadeTime, delay);
    }
    // The pause itself comes at the end of the fade. Going on begins in silence, and only for
    // music that is paused.
    static void PauseMusic2D(int channel, bool isPause, float fadeTime = kDefaultFadeTime) {
        a2DPlayer->PauseMusic(channel, isPause, fadeTime);
    }
    static void PauseMusicAll2D(bool isPause, float fadeTime = kDefaultFadeTime) {
        a2DPlayer->PauseMusicAll(isPause, fadeTime);
    }
    static void StopMusic2D(int channel, float fadeTime = kDefaultFadeTime) {
        a2DPlayer->StopMusic(channel, fadeTime);
    }
    static void StopMusicAll2D() { a2DPlayer->StopMusicAll(); }
    // Starts without a fade and on an idle source, so the same effect can overlap itself.
    static void PlaySFX2D(const std::string& name, float volumeScale = 1) {
        a2DPlayer->PlaySFX(name, volumeScale);
    }
    static void PauseSFXAll2D(bool isPause) { a2DPlayer->PauseSFXAll(isPause); }

    // Channels are counted for each owner, so channel 0 of one object does not disturb channel 0
    // of another.
    static void PlayMusic3D(SceneObject& owner, const std::string& name, int channel = 0,
                            float volumeScale = 1, bool isLoop = true,
                            float fadeTime = kDefaultFadeTime, float delay = 0) {
        a3DPlayer->PlayMusic(owner, name, channel, volumeScale, isLoop, fadeTime, delay);
    }
    static void PauseMusic3D(const SceneObject& owner, int channel, bool isPause,
                             float fadeTime = kDefaultFadeTime) {
        a3DPlayer->PauseMusic(owner, channel, isPause, fadeTime);
    }
    static void PauseMusicAll3D(bool isPause, float fadeTime = kDefaultFadeTime) {
        a3DPlayer->PauseMusicAll(isPause, fadeTime);
    }
    static void StopMusic3D(const SceneObject& owner, int channel,
                            float fadeTime = kDefaultFadeTime) {
        a3DPlayer->StopMusic(owner, channel, fadeTime);
    }
    static void StopMusicOneAll3D(const SceneObject& owner) { a3DPlayer->StopMusicOneAll(owner); }
    static void StopMusicAll3D() { a3DPlayer->StopMusicAll(); }
    // Unlike a stop, this cuts the music off without a fade and destroys the sources. A stop keeps
    // them for the next play.
    static void ReleaseMusic3D(const SceneObject& owner) { a3DPlayer->ReleaseMusic(owner); }
    static void ReleaseMusicAll3D() { a3DPlayer->ReleaseMusicAll(); }
    static void PlaySFX3D(SceneObject& owner, const std::string& name, float delay = 0,
                          float volumeScale = 1) {
        a3DPlayer->PlaySFX(owner, name, delay, volumeScale);
    }
    // This sound belongs to no owner, so the pause and release calls below do not reach it.
    static void PlaySFX3D(Vector3 position, const std::string& name, float delay = 0,
                          float volumeScale = 1) {
        a3DPlayer->PlaySFX(position, name, delay, volumeScale);
    }
    static void PauseSFXAll3D(bool isPause) { a3DPlayer->PauseSFXAll(isPause); }
    static void ReleaseSFX3D(const SceneObject& owner) { a3DPlayer->ReleaseSFX(owner); }
    static void ReleaseSFXAll3D() { a3DPlayer->ReleaseSFXAll(); }

protected:
    void Created() override;
    void Update() override;
    void Destroyed() override;

private:
    static void ApplyMusicVolume();
    static void ApplySFXVolume();

    static inline float totleVolume = 1;
    static inline float musicVolume = 1;
    static inline float sfxVolume = 1;

    // Null in a second copy of the component.
    std::unique_ptr<Audio2DPlayer> _flat;
    std::unique_ptr<Audio3DPlayer> _positional;
    // Seconds until the next clean-up, counted down by Update.
    float runTimeCount = 0;

    DESCRIBE(AudioPlayManager, Component)
};

}  // namespace tamberlode
