#include "presentation/ScreenFadeFx.h"

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SingleInstance.h"
#include "platform/ui/Graphic.h"
#include "presentation/MusicManager.h"

namespace brivex {

ScreenFadeFx* ScreenFadeFx::Instance() { return SingleInstance<ScreenFadeFx>::Get(); }

void ScreenFadeFx::Awake() { SingleInstance<ScreenFadeFx>::Set(*this); }

void ScreenFadeFx::OnDestroy() {
    SingleInstance<ScreenFadeFx>::Clear(*this);
}

void ScreenFadeFx::StartFadeInFx(std::function<void()> callback, bool disableFx) {
    _disableFx = disableFx;
    // The screen goes black before another scene: the music goes quiet with it.
    if (MusicManager* music = MusicManager::Instance()) music->FadeOutMusic(kFadeSeconds);
    StartRoutine(FadeFx("BlackScreenFadeInAnim", std::move(callback)));
}

void ScreenFadeFx::StartFadeOutFx(std::function<void()> callback, bool disableFx) {
    _disableFx = disableFx;
    StartRoutine(FadeFx("BlackScreenFadeOutAnim", std::move(callback)));
}

Routine ScreenFadeFx::FadeFx(std::string anim, std::function<void()> callback) {
    // The black takes the taps while it covers the screen, and lets them through once clear.
    auto* cover = gameObject().GetComponent<Graphic>();
    if (cover) cover->raycastTarget = true;
    if (_screenFadeAnim) _screenFadeAnim->Play(anim);
    co_await WaitForSeconds(kFadeSeconds);
    if (cover && anim == "BlackScreenFadeOutAnim") cover->raycastTarget = false;
    if (callback) callback();
    if (_disableFx) gameObject().SetActive(false);
}

} // namespace brivex
