#pragma once
// The academy end panel ("AcademyEndPanel"): when the race controller first shows it after a
// victory, the race's results are saved, and a frame later the panel shows the level's three
// challenges, the coins of the race and, on a first completion, the first-completion panel with
// the bonus and the mark of an additional reward.
#include <array>

#include "academy/AcademyRaceResults.h"
#include "platform/engine/Component.h"

namespace brivex {

class GameObject;
class ItemsSpawnerAcademyController;
class Text;

class AcademyEndPanelController : public Component {
public:
    // Scene references. The spawner tells which level was played.
    ItemsSpawnerAcademyController* _itemsSpawner = nullptr;
    GameObject* _content = nullptr;                // shown once the panel is filled
    std::array<GameObject*, 3> _starImages{};      // one per challenge, shown when complete
    std::array<Text*, 3> _challengeTexts{};
    Text* _coinsText = nullptr;
    Text* _titleText = nullptr;
    Text* _backText = nullptr;
    Text* _retryText = nullptr;
    GameObject* _firstCompletionPanel = nullptr;
    Text* _firstCompletionTitleText = nullptr;
    Text* _firstCompletionExpText = nullptr;
    Text* _firstCompletionCoinsText = nullptr;
    GameObject* _additionalRewardMark = nullptr;

    void Awake() override;
    void OnEnable() override;

    // The first-completion panel's close button.
    void CloseFirstCompletionPanel();

    bool saved() const { return _saved; }
    const AcademyRaceResults::Score& score() const { return _score; }

private:
    Routine FillPanel();

    bool _saved = false;
    AcademyRaceResults::Score _score;
};

} // namespace brivex
