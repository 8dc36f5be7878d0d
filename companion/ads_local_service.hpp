#pragma once
// The stand-in for the advertising service: no network and no third party. A video "loads" in
// half a second of real time and "plays" as a panel with a running bar for five seconds, then
// reports itself completed; the panel's stop button reports it skipped. Reports come from this
// component's per-frame work, on unscaled time (a paused game still plays the tape).
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "companion/ads_service.hpp"
#include "engine/widgets.hpp"

class LocalAdsService : public engine::Component, public AdsService {
public:
    static constexpr float kLoadSeconds = 0.5f;
    static constexpr float kVideoSeconds = 5;

    engine::Node* videoPanel = nullptr;
    engine::Image* videoProgress = nullptr;  // filled as the tape plays

    void Initialize(const std::string& gameId, bool testMode, AdsInitializationListener* listener) override;
    bool IsInitialized() const override { return initialized_; }
    void Load(const std::string& placementId, AdsLoadListener* listener) override;
    void Show(const std::string& placementId, AdsShowListener* listener) override;
    void Forget(const void* listener) override;

    void Start() override;
    void Update() override;
    // The panel's stop button.
    void Skip();

    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    bool playing() const { return showing_.listener != nullptr; }

private:
    struct Report {
        const void* listener;
        std::function<void()> call;
    };
    struct PendingLoad {
        std::string placementId;
        AdsLoadListener* listener;
        float remaining;
    };
    struct Showing {
        std::string placementId;
        AdsShowListener* listener = nullptr;
        float elapsed = 0;
    };
    void Later(const void* listener, std::function<void()> call) { reports_.push_back({listener, std::move(call)}); }
    void Finish(ShowCompletionState state);

    bool initialized_ = false;
    std::string gameId_;
    bool testMode_ = false;
    std::vector<Report> reports_;
    std::vector<PendingLoad> loads_;
    std::set<std::string> loaded_;
    Showing showing_;
};
