/*
 * Imitates video ads with timers and queued callbacks. Initialize, Load and Show only note what
 * was asked; Update then delivers waiting reports, ages the loads and advances the video, in that
 * order. Listeners are thus called from Update and not from inside their own request, except that
 * Skip reports at once. A placement has to be loaded after initialization before it can be shown,
 * and showing it uses that load up.
 */
#include "companion/ads_local_service.hpp"

#include <algorithm>
#include <utility>

#include "engine/log.hpp"

std::string_view AdsErrorName(AdsError error) {
    switch (error) {
    case AdsError::NotInitialized: return "NOT_INITIALIZED";
    case AdsError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdsError::NotReady: return "NOT_READY";
    case AdsError::Cancelled: return "CANCELLED";
    }
    return "UNKNOWN";
}

void LocalAdsService::Initialize(const std::string& gameId, bool testMode, AdsInitializationListener* listener) {
    if (gameId.empty()) {
        if (listener)
            Later(listener, [listener] { listener->OnInitializationFailed(AdsError::InvalidArgument, "no game id"); });
        return;
    }
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
    if (listener) Later(listener, [listener] { listener->OnInitializationComplete(); });
}

void LocalAdsService::Load(const std::string& placementId, AdsLoadListener* listener) {
    if (!initialized_ || placementId.empty()) {
        const AdsError error = initialized_ ? AdsError::InvalidArgument : AdsError::NotInitialized;
        Later(listener, [listener, placementId, error] {
            listener->OnAdFailedToLoad(placementId, error, "the video could not be loaded");
        });
        return;
    }
    loads_.push_back({placementId, listener, kLoadSeconds});
}

void LocalAdsService::Show(const std::string& placementId, AdsShowListener* listener) {
    AdsError error = AdsError::NotReady;
    if (!initialized_)
        error = AdsError::NotInitialized;
    else if (!playing() && loaded_.erase(placementId) > 0) {
        // Because playing() is tested before the erase, a request refused during another video
        // leaves its loaded placement in the set for a later try.
        showing_ = {placementId, listener, 0};
        SetShown(videoPanel, true);
        if (videoProgress) videoProgress->SetFillAmount(0);
        return;
    }
    Later(listener, [listener, placementId, error] {
        listener->OnShowFailure(placementId, error, "no video is ready to show");
    });
}

void LocalAdsService::Forget(const void* listener) {
    std::erase_if(reports_, [listener](const Report& r) { return r.listener == listener; });
    std::erase_if(loads_, [listener](const PendingLoad& l) { return l.listener == listener; });
    // A forgotten showing just ends: the panel closes and no completion is reported.
    if (showing_.listener == listener) {
        showing_ = {};
        SetShown(videoPanel, false);
    }
}

void LocalAdsService::Start() { SetShown(videoPanel, false); }

void LocalAdsService::Update() {
    std::vector<Report> due;
    // The queue is emptied before any callback runs, so a report queued by a callback waits for
    // the next Update and cannot disturb this loop.
    due.swap(reports_);
    for (Report& r : due) r.call();

    const float dt = scene().time.unscaledDeltaTime;
    for (PendingLoad& load : loads_) load.remaining -= dt;
    std::vector<PendingLoad> done;
    // Finished loads leave the list before their listeners hear of it, since OnAdLoaded may call
    // Load and grow loads_.
    std::erase_if(loads_, [&done](const PendingLoad& l) {
        if (l.remaining > 0) return false;
        done.push_back(l);
        return true;
    });
    for (const PendingLoad& l : done) {
        loaded_.insert(l.placementId);
        l.listener->OnAdLoaded(l.placementId);
    }

    if (!playing()) return;
    showing_.elapsed += dt;
    if (videoProgress) videoProgress->SetFillAmount(showing_.elapsed / kVideoSeconds);
    if (showing_.elapsed >= kVideoSeconds) Finish(ShowCompletionState::Completed);
}

void LocalAdsService::Skip() {
    if (playing()) Finish(ShowCompletionState::Skipped);
}

void LocalAdsService::Finish(ShowCompletionState state) {
    // Clearing showing_ first makes playing() false when the listener is called, so it can start
    // another loaded video from OnShowComplete.
    Showing ended = std::exchange(showing_, {});
    SetShown(videoPanel, false);
    ended.listener->OnShowComplete(ended.placementId, state);
}
