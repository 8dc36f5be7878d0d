/*
 * Offers a rewarded video that restarts boss fights, and starts the ads service with the running
 * platform's game id. The video goes round a loop: Start loads it, OnAdLoaded enables the button,
 * a press shows it, and either outcome of the show loads the next. Only a completed show reaches
 * Resets. The service calls back into these components, so each one withdraws with Forget when
 * destroyed.
 */
#include "companion/reward_boss_ad.hpp"

#include "bosses/boss_fight_manager.hpp"
#include "bosses/boss_roster.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/screen_table.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/settings.hpp"
#include "engine/tween.hpp"
#include "progression/upgrade_manager.hpp"

namespace {

bool OnIPhone(const engine::Scene& scene) {
    // A scene without a platform service counts as not an iPhone, which selects the Android ids.
    const auto* platform = scene.TryGet<engine::Platform>();
    return platform && platform->kind() == engine::PlatformKind::IPhone;
}

std::string Setting(const engine::Scene& scene, std::string_view key, std::string_view fallback) {
    return scene.Get<engine::Settings>().GetString(key, fallback);
}

std::string Failure(const char* what, const std::string& id, AdsError error, const std::string& message) {
    return std::string(what) + id + ": " + std::string(AdsErrorName(error)) + " - " + message;
}

// The seconds an attempt starts with after the reset.
float ResetTime(const BossRow& row, const PlayerData& data, const UpgradeManager* upgrade) {
    // The three parts simply add up: 10 seconds from the perk, 60 from the row and a boost of 5
    // would give 75.
    return data.timePerkLvl1 + row.adResetTime + TimeBoostSeconds(row, data, upgrade);
}

}  // namespace

void RewardBossAd::Awake() {
    // The value already in the field is the fallback. The ids are settled in Awake because Start
    // loads with _adUnitId.
    _androidAdUnitId = Setting(scene(), ads_settings::kAndroidRewardedId, _androidAdUnitId);
    _iOSAdUnitId = Setting(scene(), ads_settings::kIOSRewardedId, _iOSAdUnitId);
    _adUnitId = OnIPhone(scene()) ? _iOSAdUnitId : _androidAdUnitId;
    if (_showAdButton) _showAdButton->interactable = false;  // until a video has loaded
}

void RewardBossAd::Start() { LoadAd(); }

void RewardBossAd::OnDestroy() {
    if (_showAdButton) _showAdButton->onClick.RemoveAllListeners();
    if (ads) ads->Forget(this);
}

void RewardBossAd::LoadAd() {
    engine::LogInfo("Loading Ad: " + _adUnitId);
    if (ads) ads->Load(_adUnitId, this);
}

void RewardBossAd::ShowAd() {
    if (_showAdButton) _showAdButton->interactable = false;  // one show per loaded video
    if (ads) ads->Show(_adUnitId, this);
}

void RewardBossAd::OnAdLoaded(const std::string& placementId) {
    engine::LogInfo("Ad Loaded: " + placementId);
    if (placementId != _adUnitId || !_showAdButton) return;
    // OnAdLoaded runs again for later videos; a second listener would make one press call ShowAd
    // twice.
    if (!listening_) _showAdButton->onClick.AddListener([this] { ShowAd(); });
    listening_ = true;
    _showAdButton->interactable = true;
}

void RewardBossAd::OnAdFailedToLoad(const std::string& placementId, AdsError error, const std::string& message) {
    engine::LogWarning(Failure("Error loading Ad Unit ", placementId, error, message));
}

void RewardBossAd::OnShowComplete(const std::string& placementId, ShowCompletionState state) {
    if (placementId != _adUnitId) return;
    if (state == ShowCompletionState::Completed) {
        engine::LogInfo("Rewarded video completed: the fights begin again");
        Resets();
    }
    LoadAd();  // a skipped tape may be watched again
}

void RewardBossAd::OnShowFailure(const std::string& placementId, AdsError error, const std::string& message) {
    engine::LogWarning(Failure("Error showing Ad Unit ", placementId, error, message));
    if (placementId == _adUnitId) LoadAd();
}

void RewardBossAd::Resets() {
    PlayerData& d = *data;
    // Closing comes before showing, so that the main canvas and the room set visible below stay
    // visible.
    game->DisableAll();
    if (boss) boss->DisableAllBoss();
    d.bossSkipTutorial = false;
    SetShown(game->scene().Get<ScreenTable>().Canvas("main"), true);
    SetShown(game->sceneObjs, true);  // the room closes with the main screen; it comes back with it
    if (boss) SetShown(boss->bossFightsCanvas, false);
    CountUp(d.achievsCount);
    d.nightCoins = HugeNumber(0);
    if (engine::Node* menu = game->scene().Get<ScreenTable>().Canvas("main")) {
        auto& tweens = scene().tweens();
        // An older tween still running on the canvas would compete with the scaling to 1 started
        // next.
        tweens.KillTweensOn(*menu);
        tweens.ScaleTo(*menu, {1, 1, 1}, 0.2f, engine::Ease::OutCirc, 0.05f);
        tweens.Play("mainDiary");
    }
    for (const BossRow& row : kBosses) {
        // A reset time of 0 exempts the row: its cooldown, health, damage and items stay as they
        // were.
        if (row.adResetTime == 0) continue;
        if (boss) SetShown(boss->fights[static_cast<std::size_t>(row.index())].bossObj, false);
        d.*row.cooldown = ResetTime(row, d, upgrade);
        d.*row.firstTime = true;
        d.*row.recoveredHealth = 0;
        d.*row.damage = HugeNumber(0);
        for (int PlayerData::*item : row.items) d.*item = 0;
        // Computed after the items and damage are cleared, because FullHealth is given the same
        // data and must see the reset state.
        d.*row.health = FullHealth(row, d);
        // The member pointer is null for a row without a hit counter, and must be tested before
        // use.
        if (row.hits) d.*row.hits = 0;
    }
}

AdsInitializer_* AdsInitializer_::instance(engine::Scene& scene) {
    // Keeping an id instead of a pointer leaves nothing dangling after a destroy. A failed lookup
    // or an object of another type gives null, which Start treats as a free place.
    return dynamic_cast<AdsInitializer_*>(scene.FindObjectFromInstanceID(instance_));
}

namespace {
// The game id of the running platform and the test-mode switch, from the settings.
template <class T>
void InitializeService(T& c, AdsInitializationListener* listener) {
    c._androidGameId = Setting(c.scene(), ads_settings::kAndroidGameId, ads_settings::kDefaultAndroidGameId);
    c._iOSGameId = Setting(c.scene(), ads_settings::kIOSGameId, ads_settings::kDefaultIOSGameId);
    // Test mode is on when the setting is absent; a stored 0 turns it off and any other number
    // keeps it on.
    c._testMode = c.scene().template Get<engine::Settings>().GetInt(ads_settings::kTestMode, 1) != 0;
    c._gameId = OnIPhone(c.scene()) ? c._iOSGameId : c._androidGameId;
    if (c.ads) c.ads->Initialize(c._gameId, c._testMode, listener);
}
}  // namespace

void AdsInitializer_::Awake() { InitializeService(*this, this); }

void AdsInitializer_::Start() {
    // The first to start takes the place; a later one destroys its whole node, along with any
    // other components there.
    if (!instance(scene()))
        instance_ = GetInstanceID();
    else if (instance(scene()) != this)
        scene().Destroy(node());
}

void AdsInitializer_::OnDestroy() {
    if (ads) ads->Forget(this);
}

void AdsInitializer_::OnInitializationComplete() { engine::LogInfo("Ads initialization complete."); }

void AdsInitializer_::OnInitializationFailed(AdsError error, const std::string& message) {
    engine::LogWarning("Ads initialization failed: " + std::string(AdsErrorName(error)) + " - " + message);
}

// Same startup as AdsInitializer_, but without the check for a single instance.
void Script_AdManager::Awake() { InitializeService(*this, this); }

void Script_AdManager::OnDestroy() {
    if (ads) ads->Forget(this);
}
