#pragma once
// The academy end panel ("AcademyEndPanel"): when the race controller first shows it after a
// victory, the race's results are saved, and a frame later the panel shows the level's three
// challenges, the coins of the race and, on a first completion, the first-completion panel with
// the bonus and the mark of an additional reward.
#include <array>

#include "academy/AcademyRaceResults.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class GameObject;
class ItemsSpawnerAcademyController;
class Text;

class AcademyEndPanelController : public Component {
public:
    // Scene references. The spawner tells which level was played.
    Ref<ItemsSpawnerAcademyController> _itemsSpawner;
    Ref<GameObject> _content;                // shown once the panel is filled
    std::array<GameObject*, 3> _starImages{};      // one per challenge, shown when complete
    std::array<Text*, 3> _challengeTexts{};
    Ref<Text> _coinsText;
    Ref<Text> _titleText;
    Ref<Text> _backText;
    Ref<Text> _retryText;
    Ref<GameObject> _firstCompletionPanel;
    Ref<Text> _firstCompletionTitleText;
    Ref<Text> _firstCompletionExpText;
    Ref<Text> _firstCompletionCoinsText;
    Ref<GameObject> _additionalRewardMark;

    void Awake() override;
    void OnEnable() override;

    // The first-completion panel's close button.
    void CloseFirstCompletionPanel();

    bool saved() const { return _saved; }
    const AcademyRaceResults::Score& score() const { return _score; }

private:
    // Fills the panel in the frame it is shown, so it never shows empty.
    void FillPanel();

    bool _saved = false;
    AcademyRaceResults::Score _score;
};

} // namespace brivex
