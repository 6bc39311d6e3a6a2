#pragma once
// How long a text notice stays: its seconds count only while it can be seen. A panel passing
// over the screen after it came (a level-up, a reward) hides it, and it waits, with the time it
// has left, until that panel is gone; panels already open when it came do not hold it back (it is
// drawn over them).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class CanvasGroup;
class GameObject;

class TextNoticeLife : public Component {
public:
    float seconds = 4;

    void Awake() override;
    void Update() override;
    bool waiting() const { return _waiting; }

private:
    std::vector<Ref<GameObject>> _under; // the passing panels open when the notice came
    Ref<CanvasGroup> _group;
    bool _waiting = false;
};

} // namespace brivex
