// The older player of music and effects, for a scene that carries it. Names are those of the
// built-in folder "sound". A missing clip or source plays nothing, and is no error.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"

namespace tamberlode {

class SoundEffect final : public Component {
public:
    using Clip = std::shared_ptr<AudioClip>;

    // Of the volume, each second.
    static constexpr float kFadeSpeed = 0.3f;

    Ref<AudioSource> mAudioSource;  // for effects; by default that of this object
    Ref<AudioSource> mBgmAudioSource;

    bool EnableSfx() const { return mEnableSfx; }
    void SetEnableSfx(bool enable) { mEnableSfx = enable; }
    bool EnableBgm() const { return mEnableBgm; }
    void SetEnableBgm(bool enable) { mEnableBgm = enable; }
    float BgmVol() const { return mBgmVol; }

    void PlaySfx(const std::string& fileName) { PlaySfx(Lookup(mSfxs, fileName)); }
    void PlaySfx(const Clip& clip);
    void PlaySfx(int /*clipNumber*/) {}

    void PlayBgm(const std::string& fileName) { FadeIn(Lookup(mBgms, fileName)); }
    void PlayBgmFadeOutIn(const std::string& fileName) { FadeOutIn(Lookup(mBgms, fileName)); }
    void FadeIn(const Clip& clip);
    void FadeOut();
    void FadeOutIn(const Clip& clip);

    void StopBgm();
    void StopSfx();
    void ClearSfx() { mSfxs.clear(); }
    void ClearBgm() { mBgms.clear(); }

protected:
    void Created() override;
    void Update() override;

private:
    using Cache = std::map<std::string, Clip>;

    static Clip Lookup(Cache& cache, const std::string& fileName);

    float mBgmVol = 0;
    float mCurFadeSpeed = kFadeSpeed;
    bool mIsFading = false;
    Clip mNextClip;
    bool mEnableSfx = true;
    bool mEnableBgm = true;
    Cache mSfxs;
    Cache mBgms;

    DESCRIBE(SoundEffect, Component, mAudioSource, mBgmAudioSource, mEnableSfx, mEnableBgm)
};

}  // namespace tamberlode
