#pragma once
// Developer cheats from the keyboard. Every frame the two developer switches are copied into
// the player record; only while the developer switch is on do the keys set or add currencies
// and kill bosses. The switches are settings, off unless a developer turns them on.
#include <string_view>

#include "engine/huge_number.hpp"
#include "engine/scene.hpp"

class PlayerData;
class SaveSystem;

inline constexpr std::string_view kInfiniteDamageKey = "DeveloperInfiniteDamage";

class DevManager : public engine::Component {
public:
    PlayerData* data = nullptr;
    SaveSystem* gameData = nullptr;
    bool isDev_ = false;
    bool infiniteDamage_ = false;
    HugeNumber sanityPoints = HugeNumber(1e15);  // what keypad 6 sets sanity to

    void Update() override;

    // Adds n to the balance, then to the lifetime sanity.
    void AddSanity(const HugeNumber& n);
};
