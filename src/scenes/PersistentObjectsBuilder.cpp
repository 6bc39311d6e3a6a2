/*
 * Builds the run-long objects in one call: the game manager first, then the music manager, the
 * alert manager and the rewarded video overlay. The music and alert objects are assembled while
 * inactive and switched on last, so no component there becomes active half wired. The music part
 * needs the audio system for its clips and devices; the alert part takes its popup templates from
 * the current asset loader.
 */
#include "scenes/PersistentObjectsBuilder.h"

#include "core/GameManagerScript.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "presentation/AlertPopupManager.h"
#include "presentation/MusicManager.h"
#include "presentation/MusicManagerLoader.h"
#include "presentation/RewardedVideoOverlay.h"
#include "presentation/SaveProblemNotice.h"
#include "presentation/SaveRepairNotice.h"
#include "scenes/PresentationTemplates.h"

namespace brivex {
namespace {
void BuildGameManager(World& world) {
    world.CreateObject("GameManager")->AddComponent<GameManagerScript>();
}

// Gives one entry per name in the same order, holding whatever Find returns for it.
std::vector<const AudioClip*> Clips(SoundLibrary& library, const std::vector<std::string>& names) {
    std::vector<const AudioClip*> clips;
    for (const auto& n : names) clips.push_back(library.Find(n));
    return clips;
}

void BuildMusicManager(World& world) {
    // Without an audio system no MusicManager object is made at all.
    AudioSystem* audio = world.Service<AudioSystem>();
    if (!audio) return;
    GameObject* root = world.CreateObject("MusicManager");
    root->SetActive(false);
    for (const char* n : {"SoundtrackSource", "VehicleEffectsSource", "EffectsSource", "MusicManagerLoader"}) {
        world.CreateObject(n, &root->transform());
    }
    // Index 3 is the fourth name in the list above, MusicManagerLoader; reordering that list would
    // put the loader component on another child.
    auto* loader = root->transform().GetChild(3)->gameObject().AddComponent<MusicManagerLoader>();
    loader->soundtracksToLoad = Clips(audio->library(), MusicManager::SoundtrackNames());
    loader->vehicleEffectsToLoad = Clips(audio->library(), MusicManager::VehicleEffectNames());
    loader->effectsToLoad = Clips(audio->library(), MusicManager::EffectNames());
    auto* music = root->AddComponent<MusicManager>();
    music->soundtrackSource = std::make_unique<AudioSource>(audio->device());
    music->soundtrackSource->SetLoop(true);
    music->vehicleEffectsSource = std::make_unique<AudioSource>(audio->device());
    music->effectsSource = std::make_unique<AudioSource>(audio->device());
    music->vehicleIdleSource = std::make_unique<AudioSource>(audio->device());
    music->vehicleTurboSource = std::make_unique<AudioSource>(audio->device());
    root->SetActive(true);
}

void BuildAlertPopupManager(World& world) {
    GameObject* root = world.CreateObject("AlertPopupManager");
    root->SetActive(false);
    auto* alerts = root->AddComponent<AlertPopupManager>();
    root->AddComponent<SaveProblemNotice>();
    root->AddComponent<SaveRepairNotice>();
    // With no current loader both prefab fields keep their defaults, yet the object is still
    // switched on.
    if (AssetLoader* loader = AssetLoader::Current()) {
        alerts->_textAlertPrefab = loader->templates().Find(kTextNoticeTemplate);
        alerts->_infoCostAlertPrefab = loader->templates().Find(kCostPopupTemplate);
    }
    root->SetActive(true);
}
} // namespace

void BuildPersistentObjects(World& world) {
    BuildGameManager(world);
    BuildMusicManager(world);
    BuildAlertPopupManager(world);
    RewardedVideoOverlay::Create(world);
}

} // namespace brivex
