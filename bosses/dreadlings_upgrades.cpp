/*
 * Sells the fights' items for night coins and applies their effects from one table. Buy looks an
 * item up, checks price and limit, then changes the coins, the level and the instant effects in
 * the player data. The lasting effects are worked out later from the stored levels, by
 * TapItemDamage for a tap and by DamageOverTime in each frame. Update first clamps the health and
 * refreshes the texts of every boss, then applies the damage over time to the fight shown.
 */
#include "bosses/dreadlings_upgrades.hpp"

#include <cstdint>

#include "bosses/boss_fight_manager.hpp"
#include "core/notation.hpp"
#include "engine/localization.hpp"

namespace {
using P = PlayerData;
using D = DreadlingsUpgrades;
// Control caps the Friend's health with this constant instead of asking FullHealth.
constexpr float kFriendFullHealth = 4e14f;

// name, level, base, growth, weight, seconds, max level
// clang-format off
const std::array<BossShop, kBossCount> kShops = {{
    {Boss::Longfingers, "LongfingersUpgrades", "lf_", 4, {{
        {"cat", &P::lf_catUpgradeLevel, 5, 1.15, 1, 0, 0},
        {"milk", &P::lf_milkUpgradeLevel, 15, 1.17, 20, 0, 0},
        {"claws", &P::lf_clawsUpgradeLevel, 20, 0, 0, 0, 1, &D::clawsUpgradeCost},
        {"catLitter", &P::lf_catLitterUpgradeLevel, 25, 1.15, 0, 10, 0}}}},
    {Boss::Scarecrow, "ScarecrowUpgrades", "sc_", 4, {{
        {"fire", &P::sc_fireUpgradeLevel, 10, 1.15, 5, 0, 0},
        {"storm", &P::sc_stormUpgradeLevel, 25, 1.17, 100, 0, 0},
        {"cut", &P::sc_cutUpgradeLevel, 150, 0, 0, 0, 1, &D::cutUpgradeCost},
        {"clock", &P::sc_clockUpgradeLevel, 30, 1.15, 0, 3, 0}}}},
    {Boss::Witch, "MorganaUpgrades", "morgana_", 4, {{
        {"crossBow", &P::morgana_crossBowUpgradeLevel, 30, 1.15, 20, 0, 0},
        {"phosphor", &P::morgana_phosphorUpgradeLevel, 60, 1.17, 500, 0, 0},
        {"chain", &P::morgana_chainUpgradeLevel, 400, 0, 0, 0, 1},
        {"stones", &P::morgana_stonesUpgradeLevel, 75, 1.15, 0, 3, 0}}}},
    {Boss::Dracula, "DraculaUpgrades", "dracula_", 4, {{
        {"holyWater", &P::dracula_holyWaterUpgradeLevel, 100, 1.13, 300, 0, 0},
        {"garlic", &P::dracula_garlicUpgradeLevel, 105, 1.2, 750, 0, 0},
        {"stake", &P::dracula_stakeUpgradeLevel, 12000, 0, 0, 0, 1},
        {"salt", &P::dracula_saltUpgradeLevel, 100, 1.7, 0, 4, 0}}}},
    {Boss::Edward, "EdwardUpgrades", "edward_", 4, {{
        {"beetle", &P::edward_beetleUpgradeLevel, 500, 1.11, 3500, 0, 0},
        {"stick", &P::edward_stickUpgradeLevel, 750, 1.25, 4000, 0, 0},
        {"hacksaw", &P::edward_hacksawUpgradeLevel, 25000, 0, 0, 0, 1},
        {"poison", &P::edward_poisonUpgradeLevel, 200, 1.3, 0, 6, 0}}}},
    {Boss::Fate, "FateUpgrades", "fate_", 4, {{
        {"manyClocks", &P::fate_manyClocksUpgradeLevel, 1500, 1.25, 12000, 2.5f, 0},
        {"infinityWatch", &P::fate_infinityWatchUpgradeLevel, 2000, 1.3, 12000, 0, 0},
        {"pocketWatch", &P::fate_pocketWatchUpgradeLevel, 110000, 0, 0, 0, 1},
        {"pendulum", &P::fate_pendulumUpgradeLevel, 3000, 1.5, 0, 4, 0}}}},
    {Boss::Sabrina, "SabrinaUpgrades", "sabrina_", 4, {{
        {"rope", &P::sabrina_ropeUpgradeLevel, 8000, 1.25, 3e5, 0, 0},
        {"hand", &P::sabrina_handUpgradeLevel, 10000, 1.3, 1.5e6, 0, 0},
        {"knife", &P::sabrina_knifeUpgradeLevel, 4e6, 0, 0, 0, 1},
        {"butterflies", &P::sabrina_butterfliesUpgradeLevel, 11000, 1.5, 0, 4, 0}}}},
    {Boss::Meow, "MeowUpgrades", "meow_", 4, {{
        {"paw", &P::meow_pawUpgradeLevel, 37000, 1.25, 1e6, 0, 0},
        {"ballOfWool", &P::meow_ballOfWoolUpgradeLevel, 25000, 1.3, 1.5e7, 0, 0},
        {"catMilk", &P::meow_catMilkUpgradeLevel, 3e7, 0, 0, 0, 1},
        {"catTub", &P::meow_catTubUpgradeLevel, 40000, 1.5, 0, 4, 0}}}},
    {Boss::Hydra, "HydraUpgrades", "hydra_", 4, {{
        {"deadRose", &P::hydra_deadRoseUpgradeLevel, 90000, 1.25, 4e7, 0, 0},
        {"sword", &P::hydra_swordUpgradeLevel, 100000, 1.3, 4.5e7, 0, 0},
        {"artifice", &P::hydra_artificeUpgradeLevel, 100000, 1.3, 0, 0, 10},
        {"torch", &P::hydra_torchUpgradeLevel, 200000, 1.5, 0, 2, 0}}}},
    {Boss::Hellknight, "HellknightUpgrades", "hellknight_", 4, {{
        {"skull", &P::hellknight_skullUpgradeLevel, 170000, 1.25, 8e7, 0, 0},
        {"dismemberer", &P::hellknight_dismembererUpgradeLevel, 200000, 1.3, 8e7, 0, 0},
        {"crow", &P::hellknight_crowUpgradeLevel, 1e8, 0, 0, 0, 1},
        {"sun", &P::hellknight_sunUpgradeLevel, 5e6, 1.22, 0, 3, 0}}}},
    {Boss::Silence, "SilenceUpgrades", "silence_", 4, {{
        {"needle", &P::silence_needleUpgradeLevel, 750000, 1.25, 3e8, 0, 0},
        {"hooter", &P::silence_hooterUpgradeLevel, 900000, 1.3, 2e8, 0, 0},
        {"lighter", &P::silence_lighterUpgradeLevel, 5e8, 0, 0, 0, 1},
        {"megaphone", &P::silence_megaphoneUpgradeLevel, 9.5e6, 1.22, 0, 2, 0}}}},
    {Boss::Reflex, "ReflexUpgrades", "reflex_", 4, {{
        {"glass", &P::reflex_glassUpgradeLevel, 2.5e6, 1.25, 1e9, 0, 0},
        {"masks", &P::reflex_masksUpgradeLevel, 2.95e6, 1.15, 1e9, 0, 0},
        {"mirror", &P::reflex_mirrorUpgradeLevel, 9e8, 0, 0, 0, 1},
        {"hammer", &P::reflex_hammerUpgradeLevel, 1.55e7, 1.22, 0, 3, 0}}}},
    {Boss::Friend, "FriendUpgrades", "friend_", 2, {{
        {"madness", &P::friend_madnessUpgradeLevel, 100, 1.09, 0, 3, 0},
        {"misfortune", &P::friend_misfortuneUpgradeLevel, 1000, 1.15, 0, 0, 0, nullptr, true}}}},
}};
// clang-format on

constexpr size_t At(Boss b) { return static_cast<size_t>(b); }
}  // namespace

const std::array<BossShop, kBossCount>& BossShops() { return kShops; }
// Indexes by the enum's value, so the rows of kShops must stand in the order of Boss; the boss
// field of the row is not compared. The texts and the fights are indexed the same way.
const BossShop& ShopOf(Boss boss) { return kShops[At(boss)]; }

// With the cat at level 3 and the milk at level 2, Longfingers's shop adds 3 × 1 from the cat and
// nothing from the milk, which sits in the over-time slot.
double TapItemDamage(const PlayerData& data) {
    double sum = 0;
    // The Friend's two items do not follow the slots: the first, madness, adds seconds and has no
    // tap weight.
    for (const BossShop& shop : kShops)
        if (shop.boss != Boss::Friend) {
            const ShopItem& tap = shop.items[static_cast<size_t>(Slot::Tap)];
            sum += static_cast<double>(data.*tap.level) * tap.weight;
        }
    return sum;
}

// A price field wins over the table, then a fixed base, then base × growth^level. The cat costs 5
// at level 0, 5.75 at level 1 and 5 × 1.15² = 6.6125 at level 2.
HugeNumber DreadlingsUpgrades::Price(const ShopItem& item) const {
    if (item.priceField) return this->*item.priceField;
    // Growth 0 marks a fixed price and must not reach the power below, where 0 raised to a level
    // above 0 would make the price 0.
    if (item.growth == 0) return HugeNumber(item.base);
    return HugeNumber(item.base) * HugeNumber::Pow(HugeNumber(item.growth), static_cast<std::int64_t>(data->*item.level));
}

// A limit of 0 means none, so it has to be tested first; otherwise every unlimited item would
// count as full at level 0. The artifice, with a limit of 10, can be bought until its level is 10.
bool DreadlingsUpgrades::AtMax(const ShopItem& item) const {
    return item.maxLevel > 0 && data->*item.level >= item.maxLevel;
}

void DreadlingsUpgrades::Buy(Boss boss, int index) {
    const BossShop& shop = ShopOf(boss);
    // Tested against count, not the array's size: the Friend fills only two entries, and the level
    // pointer of the others is null.
    if (index < 0 || index >= shop.count) return;
    const ShopItem& item = shop.items[static_cast<size_t>(index)];
    // Taken before the level rises, because Price reads the current level.
    const HugeNumber price = Price(item);
    // Coins equal to the price are enough. Both refusals come before the first change, so a
    // refused buy leaves the player data as it was.
    if (data->nightCoins < price || AtMax(item)) return;
    data->nightCoins = data->nightCoins - price;
    // Goes by the seconds, not by the slot: manyClocks is a tap item and still adds 2.5 at each
    // buy.
    if (item.seconds != 0) data->*Roster(boss).timeLeft += item.seconds;
    // The factor compounds on the stored damage: two buys multiply it by 1.05² = 1.1025.
    if (item.cursesFriend) data->damageInFriend = data->damageInFriend * HugeNumber(1.05);
    ++(data->*item.level);
}

std::string DreadlingsUpgrades::PriceText(const ShopItem& item) const {
    if (AtMax(item)) return "Max";
    return scene().Get<Notation>().Format(Price(item), "F2") + " " + scene().Get<engine::Localization>().Text("nightCoins");
}

std::string DreadlingsUpgrades::HealthText(const BossRow& boss) const {
    const Notation& n = scene().Get<Notation>();
    std::string cap;
    // The first two fights write their cap as fixed text; the others format FullHealth, which also
    // depends on the player data.
    switch (boss.id) {
        case Boss::Longfingers: cap = "/10000"; break;
        case Boss::Scarecrow: cap = "/100000"; break;
        default: cap = "/" + n.Format(FullHealth(boss, *data), "F0");
    }
    return scene().Get<engine::Localization>().Text("health") + ": " + n.Format(data->*boss.health, "F2") + cap;
}

void DreadlingsUpgrades::Update() {
    if (!bossFight || !Shown(bossFight->bossFightsCanvas)) return;
    if (const std::string& language = scene().Get<engine::Localization>().LanguageName(); language != shownLanguage_) {
        shownLanguage_ = language;
        // The texts are remade only when their values change, so a new language has to clear what
        // was remembered or unchanged values would keep their old wording.
        shown_ = {};
    }
    for (const BossRow& boss : kBosses) Control(boss);
    // Runs after Control, so health taken here is clamped and shown at the next update.
    for (const BossRow& boss : kBosses)
        if (boss.id != Boss::Friend) DamageOverTime(boss);
}

// Keeps the health in [0, full]. Fate's full health here ignores the death axe.
void DreadlingsUpgrades::Control(const BossRow& boss) {
    // A reference into the player data: the clamping below changes the stored health itself.
    float& health = data->*boss.health;
    const float full = boss.id == Boss::Friend ? kFriendFullHealth
                       : boss.id == Boss::Fate ? boss.fullHealth
                                               : FullHealth(boss, *data);
    if (health >= full) health = full;
    if (health <= 0) health = 0;
    ShowTexts(boss);
}

// Takes level × weight health per second. Milk at level 3 takes 3 × 20 = 60 a second, so a frame
// of 0.02 seconds takes 1.2.
void DreadlingsUpgrades::DamageOverTime(const BossRow& boss) {
    // Only a fight on screen is bitten, though Control runs for every boss.
    if (!Shown(bossFight->fights[At(boss.id)].group)) return;
    const ShopItem& item = ShopOf(boss.id).items[static_cast<size_t>(Slot::OverTime)];
    const int level = data->*item.level;
    if (level < 1) return;
    const float x = scene().time.deltaTime * static_cast<float>(level) * static_cast<float>(item.weight);
    data->*boss.health -= x;
    // The same amount joins the total that ShowTexts prints as damage suffered.
    data->*boss.damage = data->*boss.damage + HugeNumber(x);
}

void DreadlingsUpgrades::ShowTexts(const BossRow& boss) {
    const BossShop& shop = ShopOf(boss.id);
    const ShopTexts& t = texts[At(boss.id)];
    ShownFight& shown = shown_[At(boss.id)];
    for (size_t i = 0; i < static_cast<size_t>(shop.count); ++i) {
        const ShopItem& item = shop.items[i];
        // A set price can change while the level stays, so it is part of the compared value; for
        // other items the level alone decides the price and an empty number stands in.
        const HugeNumber setPrice = item.priceField ? this->*item.priceField : HugeNumber();
        shown.prices[i].Show(t.prices[i], std::pair(data->*item.level, setPrice), [&] { return PriceText(item); });
    }
    if (!boss.recoveredHealth) return;  // the Friend keeps no statistics
    const Notation& n = scene().Get<Notation>();
    const engine::Localization& tr = scene().Get<engine::Localization>();
    // The cap is compared along with the health, so a change of the cap alone also rewrites the
    // text.
    shown.health.Show(t.health, std::pair(data->*boss.health, FullHealth(boss, *data)), [&] { return HealthText(boss); });
    const float recovered = data->*boss.recoveredHealth;
    shown.recovered.Show(t.recovered, recovered, [&] { return tr.Text("recoveredHealth") + ": " + n.Format(recovered, "F2"); });
    const HugeNumber& damage = data->*boss.damage;
    shown.damage.Show(t.damage, damage, [&] { return tr.Text("damageSuffered") + ": " + n.Format(damage, "F2"); });
}
