/*
 * Makes a full-screen black image on its own canvas, with an animator holding one clip that raises
 * alpha from 0 to 1 and one that lowers it again. Both last kFadeSeconds, and the returned
 * ScreenFadeFx gets the animator before the object is switched on.
 */
#include "scenes/ScreenFadeBuilder.h"

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "presentation/ScreenFadeFx.h"

namespace brivex {

ScreenFadeFx* BuildScreenFade(World& world, bool startBlack) {
    GameObject* canvas = ui::CreateCanvas(world, "ScreenFadeCanvas", 4000, 1);
    GameObject* fade = ui::CreatePanel(*canvas, "ScreenFade", UiRect::Fill(), Color(0, 0, 0, startBlack ? 1.0f : 0.0f));
    // Takes taps at the start only if it starts opaque; a clear fade lets them through.
    fade->GetComponent<Image>()->raycastTarget = startBlack;
    fade->SetActive(false);
    auto* anim = fade->AddComponent<Animator>();
    AnimationClip in{"BlackScreenFadeInAnim", ScreenFadeFx::kFadeSeconds, false, {}};
    in.Track("", AnimProperty::Alpha, {{0, 0}, {ScreenFadeFx::kFadeSeconds, 1, Ease::InOut}});
    anim->AddState(in);
    AnimationClip out{"BlackScreenFadeOutAnim", ScreenFadeFx::kFadeSeconds, false, {}};
    out.Track("", AnimProperty::Alpha, {{0, 1}, {ScreenFadeFx::kFadeSeconds, 0, Ease::InOut}});
    anim->AddState(out);
    auto* fx = fade->AddComponent<ScreenFadeFx>();
    fx->_screenFadeAnim = anim;
    fade->SetActive(true);
    return fx;
}

} // namespace brivex
