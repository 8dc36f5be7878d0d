#include "core/dev_manager.hpp"

#include "core/boss_lists.hpp"
#include "core/developer_switch.hpp"
#include "core/music_manager.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "engine/input.hpp"
#include "engine/settings.hpp"

namespace {
using engine::Key;

// Held keys act in every frame they are down (both of a pair); pressed keys in the frame they
// go down. The table's order is the order they are tested in.
struct Cheat {
    Key key;
    Key with;  // the second key of a pair, or the same key again
    bool held;
    void (*effect)(DevManager&);
};

// Kill<k> kills the k-th boss of the roster.
template <size_t k>
void Kill(DevManager& d) {
    const auto& alive = d.scene().Get<BossLists>().alive;
    if (k < alive.size()) d.data->*alive[k] = false;
}

template <double amount>
void Sanity(DevManager& d) { d.AddSanity(HugeNumber(amount)); }

const Cheat kCheats[] = {
    {Key::Keypad6, Key::Keypad6, true,
     [](DevManager& d) {
         d.data->coinsCollected = d.sanityPoints;
         d.data->coins = d.sanityPoints;
     }},
    // The first twelve bosses, in the roster's order; the last, the Friend, has no key.
    {Key::Alpha1, Key::Alpha1, false, Kill<0>},
    {Key::Alpha2, Key::Alpha2, false, Kill<1>},
    {Key::Alpha3, Key::Alpha3, false, Kill<2>},
    {Key::Alpha4, Key::Alpha4, false, Kill<3>},
    {Key::Alpha5, Key::Alpha5, false, Kill<4>},
    {Key::Alpha6, Key::Alpha6, false, Kill<5>},
    {Key::Alpha7, Key::Alpha7, false, Kill<6>},
    {Key::Alpha8, Key::Alpha8, false, Kill<7>},
    {Key::Alpha9, Key::Alpha9, false, Kill<8>},
    {Key::Keypad0, Key::Keypad0, false, Kill<9>},
    {Key::Keypad1, Key::Keypad1, false, Kill<10>},
    {Key::Keypad2, Key::Keypad2, false, Kill<11>},
    // 1e14 as the single-precision constant it always was.
    {Key::Z, Key::Z, true,
     [](DevManager& d) { d.data->darkSanity = d.data->darkSanity + HugeNumber(static_cast<double>(1e14f)); }},
    {Key::Q, Key::Q, true, Sanity<1e15>},
    {Key::Q, Key::I, true, Sanity<1e19>},
    {Key::S, Key::I, true, Sanity<1e22>},
    {Key::S, Key::P, true, Sanity<1e25>},
    {Key::N, Key::O, true, Sanity<1e30>},
    {Key::D, Key::C, true, Sanity<1e33>},
    {Key::U, Key::D, true, Sanity<1e35>},
    {Key::D, Key::G, true, Sanity<1e37>},
    {Key::D, Key::H, true, Sanity<1e46>},
    {Key::D, Key::J, true, Sanity<1e53>},
    {Key::D, Key::K, true, Sanity<1e140>},
    {Key::LeftAlt, Key::LeftAlt, true, [](DevManager&) { MusicManager::PlaySound("stop"); }},
    {Key::M, Key::M, true, Sanity<1e6>},
    {Key::B, Key::B, true, Sanity<1e9>},
    {Key::T, Key::T, true, Sanity<1e12>},
    {Key::P, Key::P, true, [](DevManager& d) { d.data->souls = d.data->souls + HugeNumber(10); }},
    {Key::Alpha0, Key::Alpha0, true,
     [](DevManager& d) {
         d.data->fear = d.data->fear + HugeNumber(1e20);
         d.data->darkSanity = d.data->darkSanity + HugeNumber(1e20);
     }},
    {Key::Keypad9, Key::Keypad9, true, [](DevManager& d) { d.data->friendHealth = 0; }},
    {Key::Keypad8, Key::Keypad8, true,
     [](DevManager& d) {
         d.data->coinsCollected = d.data->coinsCollected + HugeNumber(10000);
         d.data->coins = d.data->coins + HugeNumber(10000);
     }},
    {Key::Keypad7, Key::Keypad7, true,
     [](DevManager& d) {
         d.gameData->bloodPoints = d.gameData->bloodPoints + HugeNumber(1e6);
         d.gameData->arenaPoints = d.gameData->arenaPoints + HugeNumber(1e6);
     }},
};
}  // namespace

void DevManager::AddSanity(const HugeNumber& n) {
    data->coins = data->coins + n;
    data->coinsCollected = data->coinsCollected + n;
}

void DevManager::Update() {
    const auto* settings = scene().TryGet<engine::Settings>();
    isDev_ = DeveloperSwitchOn(scene());
    infiniteDamage_ = settings && settings->GetInt(kInfiniteDamageKey, 0) != 0;
    data->isDev = isDev_;
    data->infiniteDamage = infiniteDamage_;
    if (!isDev_) return;
    const engine::Input& in = scene().input;
    for (const Cheat& c : kCheats) {
        const bool on = c.held ? in.GetKey(c.key) && in.GetKey(c.with) : in.GetKeyDown(c.key);
        if (on) c.effect(*this);
    }
}
