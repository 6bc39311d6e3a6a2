#pragma once
// Every key of the player's state in the save data file, declared once with its kind and the
// default a reader gets when it is missing. Reads and writes name a row of this table, never a
// literal. A key built from a code is a family: its prefix, the code, then its suffix
// ("player.maps." + "Map1" + ".mission.1").
//
// A few defaults differ on purpose between readers; each such reader has its own row, below its
// key's main row, saying why.
#include <chrono>
#include <string>
#include <string_view>

namespace brivex {

template <typename T>
struct SaveKey {
    using Value = T;
    std::string name;
    T fallback;
};

using IntKey = SaveKey<int>;
using TextKey = SaveKey<std::string>;
// A date's default depends on the moment it is read at ("two days before now").
using DateFallback = std::chrono::system_clock::time_point (*)(std::chrono::system_clock::time_point now);
using DateKey = SaveKey<DateFallback>;

template <typename Key>
struct SaveKeyFamily {
    std::string prefix;
    std::string suffix;
    typename Key::Value fallback;
    Key For(std::string_view code) const { return {prefix + std::string(code) + suffix, fallback}; }
};

namespace SaveKeys {

using Time = std::chrono::system_clock::time_point;

// ---- Registration, options and tutorial
inline const TextKey RegistrationCompleted{"player.registration.completed", "N"};
inline const TextKey Language{"player.options.language", "it"};
inline const IntKey ControlScheme{"player.controls.scheme", 1};
// 0 not started, 1 the tutorial's track chosen, 2 its race started, 3 done.
inline const IntKey TutorialStep{"player.tutorial.step", 0};

// ---- Selection and collections
inline const TextKey PilotInUse{"player.pilot.model", "pilot_model_2"};
inline const TextKey VehicleInUse{"player.vehicle.model", "player_brivex_car_skin_1"};
// Registration only reports the vehicle to analytics: "ns" says none was stored.
inline const TextKey VehicleInUseForAnalytics{"player.vehicle.model", "ns"};
inline const TextKey HelmetInUse{"player.pilot.helmet", "h1"};
inline const TextKey OwnedPilots{"player.unlockedPilots", ""};
inline const TextKey OwnedVehicles{"player.unlockedVehicles", ""};
// Every player starts with the first helmet...
inline const TextKey OwnedHelmets{"player.unlockedHelmets", "h1"};
// ...except in the helmet panel's padlock check, which reads a missing list as empty (the helmet
// in use still counts as owned there).
inline const TextKey OwnedHelmetsForLockCheck{"player.unlockedHelmets", ""};

// ---- Economy and progression
inline const IntKey Coins{"player.currency.coins", 0};
inline const IntKey Exp{"player.exp", 0};
inline const IntKey Level{"player.level", 1};
inline const IntKey FuelCapacity{"player.fuel.capacity", 50};
inline const IntKey FuelRecovery{"player.fuel.recovery", 10};
inline const TextKey AdsRemoved{"player.ads.removed", "N"};

// ---- Endless tracks
inline const TextKey TrackSelected{"player.map.selected", "Map1"};
inline const SaveKeyFamily<IntKey> LapsRecord{"player.maps.lapsRecord.", "", 0};
inline const SaveKeyFamily<IntKey> LapsInARow{"player.maps.", ".mission.1", 0};
inline const SaveKeyFamily<IntKey> LapsAddedUp{"player.maps.", ".mission.2", 0};
inline const SaveKeyFamily<IntKey> CoinsAddedUp{"player.maps.", ".mission.3", 0};
inline const SaveKeyFamily<IntKey> MasterChallenge{"player.maps.", ".mission.master", 0};
// Challenge 1, 2 or 3 of a track.
inline const SaveKeyFamily<IntKey>& TrackChallenge(int n) { return n == 1 ? LapsInARow : n == 2 ? LapsAddedUp : CoinsAddedUp; }
inline const IntKey Trophies{"player.maps.trophiesCount", 0};
// Endless races since the last flash-offer roll.
inline const IntKey RacesSinceFlashRoll{"player.games.completed.count", 0};

// ---- Academy
// The race results read a level never chosen as "1.0", no level at all...
inline const TextKey AcademyLevel{"player.academy.level", "1.0"};
// ...the academy's layout and teacher as its first level.
inline const TextKey AcademyLevelToDrive{"player.academy.level", "1.1"};
inline const TextKey AcademyLastDone{"player.academy.lastLvDone", "1.0"};
inline const IntKey AcademyStars{"player.academy.starsCount", 0};
// Challenge n of a level: For(level + "." + n).
inline const SaveKeyFamily<TextKey> AcademyChallenge{"player.academy.challenges.", "", "N"};
// Rewards of a first clear waiting for the home: kind "^" code, ";" between them.
inline const TextKey AcademyRewardsToGet{"player.academy.unlockablesToGet", ""};
inline const TextKey MenuSectionToOpen{"player.menu.sceneToLoad", ""};

// ---- Home events and offers
// The wheel opens when a day has passed since: a fresh player gets a spin at once.
inline const DateKey WheelLastDate{"player.luckyWheel.lastDate", [](Time now) { return now - std::chrono::hours(48); }};
// The prize drawn when the last spin started, "kind,value", until it is paid; empty once it is.
inline const TextKey WheelUnpaidPrize{"player.luckyWheel.unpaidPrize", ""};
inline const IntKey FreeCoinsVideosLeft{"player.home.freeCoins.count", 3};
inline const DateKey FreeCoinsRefreshDate{"player.home.freeCoins.refreshDate", [](Time now) -> Time {
                                              return std::chrono::floor<std::chrono::days>(now) - std::chrono::hours(24);
                                          }};
inline const DateKey FreeCoinsAdDate{"player.home.freeCoins.adDate", [](Time now) { return now - std::chrono::hours(24); }};
inline const SaveKeyFamily<TextKey> OfferAvailable{"player.shop.offers.available.", "", "Y"};
inline const TextKey FlashOffersNotRolled{
    "player.shop.offers.flash.available",
    "flash_offer_01;flash_offer_02;flash_offer_03;flash_offer_04;flash_offer_05;flash_offer_06;flash_offer_07"};
inline const TextKey FlashOffersActive{"offers.flash.active", ""};
// An offer without a stored moment counts as expired.
inline const SaveKeyFamily<DateKey> FlashOfferExpiry{"offers.flash.duration.", "",
                                                     [](Time now) { return now - std::chrono::hours(24); }};

// ---- The catalogue, as its readers see it (written whole at every launch)
inline const SaveKeyFamily<TextKey> PilotName{"data.pilots.names.", "", "pilot_name"};
inline const SaveKeyFamily<TextKey> PilotBodyType{"data.pilots.bodyType.", "", "t1"};
inline const SaveKeyFamily<IntKey> PilotCost{"data.pilots.cost.", "", 20000};
inline const SaveKeyFamily<TextKey> PilotOnlyInShop{"data.pilots.buyableInShop.", "", "N"};
inline const SaveKeyFamily<TextKey> VehicleModel{"data.vehicles.model.", "", "m1"};
// A statistic's table by level; a missing one reads as a text that is no table at all.
inline const SaveKeyFamily<TextKey> VehicleStatTable{"data.vehicles.stats.lv.", "", "values"};
inline const SaveKeyFamily<TextKey> VehicleGradeList{"data.vehicles.stats.", "", "1;1;1;1;1;1"};
inline const SaveKeyFamily<IntKey> VehicleStars{"data.vehicles.stars.", "", 1};
inline const SaveKeyFamily<IntKey> VehicleCost{"data.vehicles.cost.", "", 20000};
// The academy's lose advice reads a vehicle without a price as one that cannot be bought.
inline const SaveKeyFamily<IntKey> VehicleCostForAdvice{"data.vehicles.cost.", "", -1};
inline const SaveKeyFamily<TextKey> VehicleOnlyInShop{"data.vehicles.buyableInShop.", "", "N"};
inline const IntKey HelmetsTotal{"data.helmets.total", 1};
inline const SaveKeyFamily<TextKey> HelmetHasEffect{"data.helmets.fx.", "", "N"};
inline const SaveKeyFamily<TextKey> HelmetRule{"data.helmets.unlock.", "", "cost^coins^5000"};
inline const SaveKeyFamily<TextKey> ShopOfferContents{"data.shop.offers.", "", ""};
// A coin bag's contents are its amount.
inline const SaveKeyFamily<IntKey> ShopCoinBag{"data.shop.offers.", "", 0};
inline const TextKey WheelPrizes{"data.luckyWheel.rewards", ""};
inline const SaveKeyFamily<IntKey> TrackTrophiesNeeded{"data.maps.", ".neededTrophiesCount", 1};
inline const SaveKeyFamily<IntKey> TrackMasterTarget{"data.maps.", ".mission.master", 1};
inline const SaveKeyFamily<IntKey> LapsInARowTarget{"data.maps.", ".mission.1", 1};
inline const SaveKeyFamily<IntKey> LapsAddedUpTarget{"data.maps.", ".mission.2", 1};
inline const SaveKeyFamily<IntKey> CoinsAddedUpTarget{"data.maps.", ".mission.3", 1};
// The target of challenge 1, 2 or 3 of a track.
inline const SaveKeyFamily<IntKey>& TrackChallengeTarget(int n) {
    return n == 1 ? LapsInARowTarget : n == 2 ? LapsAddedUpTarget : CoinsAddedUpTarget;
}
inline const SaveKeyFamily<TextKey> TrackMasterHelmet{"data.maps.", ".mission.master.helmet", ""};
inline const SaveKeyFamily<IntKey> InfoPages{"data.infoImage.count.", "", 1};
inline const SaveKeyFamily<IntKey> DialogueLines{"data.tutorial.steps.", "", 1};
// The guide's pose at a line: For(dialogue + ".step." + line).
inline const SaveKeyFamily<IntKey> DialoguePose{"data.tutorial.", ".character", 0};
inline const SaveKeyFamily<TextKey> AcademyLevelPilot{"data.academy.levels.pilot.", "", "pilot_model_2"};
// The teacher's pilot, vehicle and helmet of each academy track (the track's number): a missing
// code is the kind's default.
inline const SaveKeyFamily<TextKey> AcademyTeacherPilot{"data.academy.pilot.", "", ""};
inline const SaveKeyFamily<TextKey> AcademyTeacherVehicle{"data.academy.vehicle.", "", ""};
inline const SaveKeyFamily<TextKey> AcademyTeacherHelmet{"data.academy.pilot.helmet.", "", ""};
inline const SaveKeyFamily<TextKey> AcademyFirstClearBonus{"data.academy.ftc.", "", "50,2000"};
inline const SaveKeyFamily<TextKey> AcademyLevelRewards{"data.academy.unlockables.", "", ""};
inline const SaveKeyFamily<IntKey> AcademyLevelCoins{"data.academy.coinsCount.", "", 0};
inline const SaveKeyFamily<IntKey> AcademyLevelStars{"data.academy.trophiesCount.", "", 0};
// The catalogue's values that the player's operations read
inline const SaveKeyFamily<IntKey> LevelExpNeeded{"data.level.expNeeded.", "", 100};
// The academy's fairness model reads a level without a need as the last one.
inline const SaveKeyFamily<IntKey> LevelExpNeededOrLast{"data.level.expNeeded.", "", 0};
inline const SaveKeyFamily<IntKey> LevelFuelCapacity{"data.fuel.capacity.", "", 50};
inline const SaveKeyFamily<IntKey> LevelFuelRecovery{"data.fuel.recovery.", "", 10};
// What a code is worth in experience when granted: a pilot or a vehicle 100 unless the catalogue
// says otherwise...
inline const SaveKeyFamily<IntKey> PilotOrVehicleExp{"data.exp.", "", 100};
// ...a helmet 50.
inline const SaveKeyFamily<IntKey> HelmetExp{"data.exp.", "", 50};

} // namespace SaveKeys
} // namespace brivex
