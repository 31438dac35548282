/*
 * Plays effects at once, and fades music by moving mBgmVol a little in each Update. FadeIn starts
 * its clip silent, FadeOut turns the speed negative, and Update carries the volume to its end and
 * stops the music after a fall. A clip left in mNextClip by FadeOutIn starts in the next Update
 * that finds no fade running.
 */
#include "framework/sdk/sound_effect.h"

#include "engine/assets/resources.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

void SoundEffect::PlaySfx(const Clip& clip) {
    if (mAudioSource && mEnableSfx) mAudioSource->PlayOneShot(clip);
}

void SoundEffect::FadeIn(const Clip& clip) {
    if (!clip || !mEnableBgm || !mBgmAudioSource) return;
    AudioSource& music = *mBgmAudioSource;
    music.volume = mBgmVol = 0;
    music.clip = clip;
    music.loop = true;
    music.Play();
    mCurFadeSpeed = kFadeSpeed;
    mIsFading = true;
}

void SoundEffect::FadeOut() {
    mCurFadeSpeed = -kFadeSpeed;
    mIsFading = true;
}

void SoundEffect::FadeOutIn(const Clip& clip) {
    mNextClip = clip;
    FadeOut();
}

void SoundEffect::StopBgm() {
    if (mBgmAudioSource) mBgmAudioSource->Stop();
}

void SoundEffect::StopSfx() {
    if (mAudioSource) mAudioSource->Stop();
}

void SoundEffect::Created() {
    if (!mAudioSource) mAudioSource = GetComponent<AudioSource>();
}

void SoundEffect::Update() {
    if (!mIsFading) return FadeIn(std::exchange(mNextClip, nullptr));

    const bool rising = mCurFadeSpeed > 0;
    // At 0.3 a second a full fade takes about 3.3 seconds; clamping makes the ends exactly 0 and
    // 1, which the next line tests for.
    mBgmVol = Clamp01(mBgmVol + clock::deltaTime() * mCurFadeSpeed);
    mIsFading = rising ? mBgmVol < 1 : mBgmVol > 0;
    if (mBgmAudioSource) mBgmAudioSource->volume = mBgmVol;
    // A rising fade is at 0 too while time stands still, and its music must not stop for that.
    if (!rising && !mIsFading) StopBgm();
}

SoundEffect::Clip SoundEffect::Lookup(Cache& cache, const std::string& fileName) {
    // The test is for the key, not the clip, so a null result is kept too and not loaded again
    // until the cache is cleared.
    if (!cache.contains(fileName))
        cache[fileName] = resources::Load<AudioClip>("sound/" + fileName);
    return cache[fileName];
}

}  // namespace tamberlode
