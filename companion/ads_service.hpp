#pragma once
// The rewarded-video advertising service as the game sees it: initialised with a game id and a
// test-mode switch, it loads a video for a placement id, shows it and reports back, always on
// the main thread and never from inside the call that asked. The only implementation here is a
// local stand-in (LocalAdsService) that plays a short "tape" panel; the ids are settings.
#include <string>
#include <string_view>

enum class AdsError { NotInitialized, InvalidArgument, NotReady, Cancelled };
std::string_view AdsErrorName(AdsError error);

enum class ShowCompletionState { Completed, Skipped, Unknown };

class AdsInitializationListener {
public:
    virtual ~AdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdsError error, const std::string& message) = 0;
};

class AdsLoadListener {
public:
    virtual ~AdsLoadListener() = default;
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdFailedToLoad(const std::string& placementId, AdsError error, const std::string& message) = 0;
};

class AdsShowListener {
public:
    virtual ~AdsShowListener() = default;
    virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
    virtual void OnShowFailure(const std::string& placementId, AdsError error, const std::string& message) = 0;
};

class AdsService {
public:
    virtual ~AdsService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode, AdsInitializationListener* listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& placementId, AdsLoadListener* listener) = 0;
    virtual void Show(const std::string& placementId, AdsShowListener* listener) = 0;
    // A listener that goes away is forgotten, so no report reaches it afterwards.
    virtual void Forget(const void* listener) = 0;
};

// The settings that identify the game and its placement with the service, and their defaults.
namespace ads_settings {
inline constexpr std::string_view kAndroidGameId = "AdsAndroidGameId";
inline constexpr std::string_view kIOSGameId = "AdsIOSGameId";
inline constexpr std::string_view kTestMode = "AdsTestMode";  // 1: test videos
inline constexpr std::string_view kAndroidRewardedId = "AdsRewardedAndroid";
inline constexpr std::string_view kIOSRewardedId = "AdsRewardedIOS";
inline constexpr std::string_view kDefaultAndroidGameId = "local-android";
inline constexpr std::string_view kDefaultIOSGameId = "local-ios";
inline constexpr std::string_view kDefaultAndroidRewardedId = "Rewarded_Android";
inline constexpr std::string_view kDefaultIOSRewardedId = "Rewarded_iOS";
}  // namespace ads_settings
