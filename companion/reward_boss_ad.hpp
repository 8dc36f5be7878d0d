#pragma once
// The one rewarded video of the game: watched to the end, it sends the player back to the main
// screen with every Dreadling's fight from Longfingers to Reflex at its start. Its button is
// pressable only while a video is loaded; every finished or failed show asks for the next one.
#include <string>

#include "companion/ads_service.hpp"
#include "engine/widgets.hpp"

class IdleGame;
class BossFightManager;
class PlayerData;
class UpgradeManager;

class RewardBossAd : public engine::Component, public AdsLoadListener, public AdsShowListener {
public:
    engine::Button* _showAdButton = nullptr;
    std::string _androidAdUnitId{ads_settings::kDefaultAndroidRewardedId};
    std::string _iOSAdUnitId{ads_settings::kDefaultIOSRewardedId};
    std::string _adUnitId;
    IdleGame* game = nullptr;
    BossFightManager* boss = nullptr;
    PlayerData* data = nullptr;
    UpgradeManager* upgrade = nullptr;
    AdsService* ads = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadAd();
    void ShowAd();
    // Every fight of Longfingers to Reflex back at its start, and the main screen.
    void Resets();

    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, AdsError error, const std::string& message) override;
    void OnShowComplete(const std::string& placementId, ShowCompletionState state) override;
    void OnShowFailure(const std::string& placementId, AdsError error, const std::string& message) override;

private:
    bool listening_ = false;  // ShowAd is on the button
};

// The two start-up components that initialise the service with the game id of the running
// platform and the test-mode switch (settings). AdsInitializer_ keeps a single instance and
// logs the outcome; Script_AdManager stays quiet.
class AdsInitializer_ : public engine::Component, public AdsInitializationListener {
public:
    std::string _androidGameId, _iOSGameId, _gameId;
    bool _testMode = false;
    AdsService* ads = nullptr;

    static AdsInitializer_* instance(engine::Scene& scene);
    static void DestroyInstance() { instance_ = 0; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnInitializationComplete() override;
    void OnInitializationFailed(AdsError error, const std::string& message) override;

private:
    static inline int instance_ = 0;  // by id, so a component of an ended scene counts as none
};

class Script_AdManager : public engine::Component, public AdsInitializationListener {
public:
    std::string _androidGameId, _iOSGameId, _gameId;
    bool _testMode = false;
    AdsService* ads = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void OnInitializationComplete() override {}
    void OnInitializationFailed(AdsError, const std::string&) override {}
};
