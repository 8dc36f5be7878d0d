#pragma once
// The whole game with the arena's rule keepers at hand; the first frame has run.
#include <string>

#include "arena/arena_manager.hpp"
#include "arena/arena_shop_manager.hpp"
#include "arena/bosses_level_up.hpp"
#include "arena/bosses_reward.hpp"
#include "arena/inventory_manager.hpp"
#include "arena/rank_manager.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "tests/app/game_fixture.hpp"
#include "worlds/underworld_manager.hpp"

class ArenaFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Frames(1);
    }

    template <class T>
    T& Get() {
        return *scene().FindObjectOfType<T>(true);
    }
    ArenaShopManager& shop() { return Get<ArenaShopManager>(); }

    // The arena shown inside the hub, as the hub's arena tab leaves it.
    void ShowArena() {
        SetShown(screenCanvas("under"), true);
        SetShown(Get<UnderworldManager>().arena, true);
    }
    void Language(const std::string& name) { scene().Get<engine::Localization>().SetLanguage(name); }

    // The effect sounds played by what runs inside the call.
    template <class F>
    std::vector<std::string> Sounds(F&& press) {
        Frames(1);
        audioLog.clear();
        press();
        Frames(1);
        return PlayedOn(SoundManager::audioSource);
    }
    // Whether the call saved both records: the main one marks itself for offline earnings, the
    // second one rewrites its file.
    template <class F>
    bool SavesBoth(F&& press) {
        data().offlineProgressCheck = false;
        std::filesystem::remove(dataDir() / "SaveFile");
        press();
        return data().offlineProgressCheck && std::filesystem::exists(dataDir() / "SaveFile");
    }
};
