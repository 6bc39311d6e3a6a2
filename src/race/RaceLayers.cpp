/*
 * Shuts off contacts between all pairs of the race layers and layer 0, then opens five pairs; the
 * order matters, because the blanket pass would undo openings made before it.
 */
#include "race/RaceLayers.h"

#include "platform/engine/Physics2D.h"

namespace brivex {

void RaceLayers::ConfigureContacts(Physics2D& physics) {
    const int layers[] = {0, Vehicle, Items, Trash, Teacher, TrackElements};
    for (int a : layers) {
        for (int b : layers) physics.IgnoreLayerCollision(a, b, true);
    }
    physics.IgnoreLayerCollision(Vehicle, Items, false);
    physics.IgnoreLayerCollision(Vehicle, TrackElements, false); // the academy finish line
    physics.IgnoreLayerCollision(Trash, Items, false);
    physics.IgnoreLayerCollision(Trash, TrackElements, false);
    physics.IgnoreLayerCollision(Teacher, Items, false);
}

} // namespace brivex
