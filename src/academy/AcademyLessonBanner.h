#pragma once
// The line that says a level's lesson ("AcademyLessonPanel"), shown over the road from the scene's
// start through the start lights, and gone a few seconds into the race: the player reads what
// the level teaches before meeting it.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Text;

class AcademyLessonBanner : public Component {
public:
    static constexpr float SHOWN_AFTER_START = 4.0f; // seconds of race

    // Scene reference.
    Ref<Text> _lessonText;

    void Start() override;

    // The localized lesson of a level code such as "2.1".
    static std::string LessonOf(const std::string& levelCode);

private:
    Routine HideSoon();
};

} // namespace brivex
