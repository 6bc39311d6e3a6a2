#include "academy/GameplayItemTeacherChangeLaneSpot.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/World.h"

namespace brivex {

void GameplayItemTeacherChangeLaneSpot::SetDirection(const std::string& direction) {
    _direction = direction;
    // The arrow is drawn pointing up; a down mark shows it flipped.
    if (Transform* arrow = transform().GetChild(0)) {
        Vector3 s = arrow->localScale();
        const float up = s.y < 0 ? -s.y : s.y;
        s.y = direction == DOWN ? -up : up;
        arrow->SetLocalScale(s);
    }
}

void GameplayItemTeacherChangeLaneSpot::ApplyItemEffect(Collider2D& /*other*/) {
    // The collider sits on a child (with the relay that brought this contact here).
    std::vector<Collider2D*> colliders;
    gameObject().GetComponentsInChildren<Collider2D>(colliders, true);
    for (Collider2D* c : colliders) c->SetEnabled(false);
    world().Destroy(&gameObject());
}

} // namespace brivex
