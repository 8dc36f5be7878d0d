/*
 * Runs the old man's shop: it opens levels, offers one random unbought card at a time, and sells
 * or skips it. While the shop is shown, Update opens each level whose conditions hold and then
 * either draws a card through UpgradesLevel or shows the recorded one through ShowOffer.
 * BuyUpgrade and SkipButton charge coins, call UpgradesLevel for the next draw and save. All
 * levels share the one offer in randNumber, which works because a level opens only after the one
 * before it is sold out, so a single open level still needs an offer.
 */
#include "worlds/monster_shop_manager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "bosses/boss_roster.hpp"
#include "core/notation.hpp"
#include "core/player_data.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/random.hpp"
#include "engine/tween.hpp"

namespace {

// What a level keeps in the record.
struct Level {
    // Members are held as pointers so that the same code serves five levels whose record fields
    // have separate names.
    BoolArray PlayerData::*bought;
    bool PlayerData::*firstTime;
    // Skips paid for so far on this level, the exponent of its next skip price.
    double PlayerData::*skips;
    bool PlayerData::*complete;  // none on level 1
};
constexpr Level kLevels[kShopLevels] = {
    {&PlayerData::monsterUpgrades, &PlayerData::monsterUpgradeLevel01_isFirstTime, &PlayerData::monsterSkip_Level01,
     nullptr},
    {&PlayerData::monsterUpgrades02, &PlayerData::monsterUpgradeLevel02_isFirstTime, &PlayerData::monsterSkip_Level02,
     &PlayerData::completeMonsterShop02},
    {&PlayerData::monsterUpgrades03, &PlayerData::monsterUpgradeLevel03_isFirstTime, &PlayerData::monsterSkip_Level03,
     &PlayerData::completeMonsterShop03},
    {&PlayerData::monsterUpgrades04, &PlayerData::monsterUpgradeLevel04_isFirstTime, &PlayerData::monsterSkip_Level04,
     &PlayerData::completeMonsterShop04},
    {&PlayerData::monsterUpgrades05, &PlayerData::monsterUpgradeLevel05_isFirstTime, &PlayerData::monsterSkip_Level05,
     &PlayerData::completeMonsterShop05},
};

// The level counts from 1 and isn't checked here; public entry points that take a level from a
// button must check it first.
const Level& L(int level) { return kLevels[level - 1]; }

// The Dreadling whose death opens a level; nullptr on level 1.
const BossRow* Opener(int level) {
    for (const BossRow& boss : kBosses)
        if (boss.quirks.monsterShopLevel == level) return &boss;
    return nullptr;
}
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Accepts a missing label, and leaves a label alone when its text is already right.
void SetText(engine::Label* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

// A translation with {0} and {1} filled in; a broken translation shows as it stands.
std::string Fill(const std::string& text, const std::string& a, const std::string& b = {}) {
    // The text is known only at run time, so a bad placeholder such as {2} throws here. A text
    // that uses only {0} is fine, since fmt ignores spare arguments.
    try {
        return fmt::format(fmt::runtime(text), a, b);
    } catch (const fmt::format_error&) {
        return text;
    }
}

// One critical chance reads singular.
const char* DescriptionKey(CardKind kind, int level, double value) {
    switch (kind) {
        case CardKind::PerSecond: return "cardPerSecond";
        case CardKind::PerTap: return "cardPerTap";
        case CardKind::PercentSecond: return "cardPercentSecond";
        case CardKind::PercentTap: return "cardPercentTap";
        case CardKind::PerStage: return "cardPerStage";
        case CardKind::ClickCount: return "cardClickCount";
        case CardKind::BossDamage: return "cardBossDamage";
        case CardKind::Critical: return value == 1 ? "cardCriticalOne" : "cardCritical";
        case CardKind::OfferBonus: return level == 1 ? "cardOfferBonusFirst" : "cardOfferBonus";
        case CardKind::AutoTap: return "cardAutoTap";
        case CardKind::Souls: return "cardSouls";
        case CardKind::Keepsake: return "cardKeepsake";
    }
    return "";
}

// The kinds whose shown value WriteTexts multiplies for the two skills; counters, souls and boss
// damage stay as the table has them.
bool IsIncome(CardKind kind) {
    return kind == CardKind::PerSecond || kind == CardKind::PerTap || kind == CardKind::PercentSecond ||
           kind == CardKind::PercentTap || kind == CardKind::PerStage;
}

}  // namespace

bool MonsterShopManager::IsBought(int level, int card) const {
    const BoolArray& bought = data->*L(level).bought;
    return At(card) < bought.size() && bought[At(card)];
}

// A record whose list is short (never reset) counts its missing cards as unbought.
bool MonsterShopManager::SoldOut(int level) const {
    for (int c = 0; c < kCardsPerLevel; ++c)
        if (!IsBought(level, c)) return false;
    return true;
}

bool MonsterShopManager::Opened(int level) const { return level == 1 || data->monsterShopTabIndex >= level - 1; }

// Doubles with each skip made on this level: 2 with none, 4 after one, 16 after three.
HugeNumber MonsterShopManager::SkipPrice(int level) const {
    return HugeNumber(2) * HugeNumber::Pow(HugeNumber(2), HugeNumber(data->*L(level).skips));
}

void MonsterShopManager::Start() { WriteTexts(); }

void MonsterShopManager::Update() {
    // Levels open and offers are drawn only while the shop is on screen.
    if (!Shown(monsterShopGroup)) return;
    WriteTexts();
    const engine::Localization& loc = scene().Get<engine::Localization>();
    for (int level = 1; level <= kShopLevels; ++level)
        skipTexts_[At(level - 1)].Write(sanityToSkipText[At(level - 1)], {data->*L(level).skips, loc.LanguageName()}, [&] {
            return scene().Get<Notation>().Format(SkipPrice(level), "F0") + " " + loc.Text("SanityPointsToSkipText");
        });
    for (int level = 1; level <= kShopLevels; ++level) {
        if (level > 1) {
            // Opens once the level before is sold out and its Dreadling is dead.
            if (data->*Opener(level)->alive || !SoldOut(level - 1)) continue;
            // Levels run upwards, so the index ends at the highest level that passed in this loop;
            // a level that fails leaves it untouched.
            data->monsterShopTabIndex = level - 1;
        }
        // A record whose offer is gone (bought, or no card at all) draws again.
        const int offer = data->randNumber;
        // The range tests come before IsBought, and together they ensure that ShowOffer gets a
        // valid index for any level not sold out.
        const bool stale = !SoldOut(level) && (offer < 0 || offer >= kCardsPerLevel || IsBought(level, offer));
        if (data->*L(level).firstTime || stale)
            UpgradesLevel(level);
        else
            ShowOffer(level);
    }
}

// The drawn card, or the sold-out notice, as the record has it.
void MonsterShopManager::ShowOffer(int level) {
    // Hides no other card; UpgradesLevel does that when the offer changes.
    const std::size_t i = At(level - 1);
    const bool soldOut = SoldOut(level);
    SetShown(backItems[i], !soldOut);
    SetShown(noUpgrades[i], soldOut);
    if (soldOut && L(level).complete) data->*L(level).complete = true;
    if (!soldOut) SetShown(managers[i][At(data->randNumber)], true);
}

void MonsterShopManager::UpgradesLevel(int level) {
    const std::size_t i = At(level - 1);
    // Raised for levels 2 to 5 until a card is drawn below. A sold-out level returns early with it
    // still set, so Update comes back here each time and merely repeats the notice.
    data->*L(level).firstTime = level != 1;
    if (SoldOut(level)) {
        SetShown(backItems[i], false);
        SetShown(noUpgrades[i], true);
        if (L(level).complete) data->*L(level).complete = true;
        return;
    }
    SetShown(backItems[i], true);
    SetShown(noUpgrades[i], false);
    for (engine::Node* card : managers[i]) SetShown(card, false);
    // One draw among the unbought cards: each as likely as the others.
    std::vector<int> open;
    for (int c = 0; c < kCardsPerLevel; ++c)
        if (!IsBought(level, c)) open.push_back(c);
    // The upper bound is taken as exclusive, and the list can't be empty because a sold-out level
    // has already returned.
    data->randNumber = open[At(scene().Get<engine::Random>().Range(0, static_cast<int>(open.size())))];
    SetShown(managers[i][At(data->randNumber)], true);
    data->*L(level).firstTime = false;
}

// Refused purchases leave the record as it was and return without saving.
void MonsterShopManager::BuyUpgrade(int level, int index) {
    if (level < 1 || level > kShopLevels || index < 0 || index >= kCardsPerLevel) {
        data->Save();
        return;
    }
    // Only the card on offer sells, and only once.
    if (!Opened(level) || data->*L(level).firstTime || data->randNumber != index || IsBought(level, index)) return;
    const HugeNumber price = CardCharge(level, index);
    if (data->coins < price) return;
    data->coins = data->coins - price;
    // Needed for the last card: UpgradesLevel returns early on a sold-out level, before it hides
    // the cards.
    SetShown(managers[At(level - 1)][At(index)], false);
    BoolArray& bought = data->*L(level).bought;
    if (bought.size() < static_cast<std::size_t>(kCardsPerLevel)) bought.resize(kCardsPerLevel, false);
    // Must be set before UpgradesLevel, or the card just sold could be drawn again.
    bought[At(index)] = true;
    ApplyCard(*data, level, index);
    SoundManager::PlaySound("buy");
    UpgradesLevel(level);
    data->Save();
}

// The sound and the save happen on every press, even when nothing is skipped. The skipped card is
// still unbought, so it stays in the next draw.
void MonsterShopManager::SkipButton(int level) {
    SoundManager::PlaySound("next");
    // A locked or sold-out level has nothing to skip and charges nothing.
    if (level >= 1 && level <= kShopLevels && Opened(level) && !SoldOut(level) && data->coins >= SkipPrice(level)) {
        for (engine::Node* card : managers[At(level - 1)]) SetShown(card, false);
        // Charged before the count goes up, so the player pays the price that was checked: with 3
        // skips 16 is taken, and the next costs 32.
        data->coins = data->coins - SkipPrice(level);
        data->*L(level).skips += 1;
        UpgradesLevel(level);
    }
    data->Save();
}

void MonsterShopManager::OpenShop() {
    // The clamp keeps a record's index within the five tabs: 7 would show the last one.
    SetShown(shopTab[At(std::clamp(data->monsterShopTabIndex, 0, kShopLevels - 1))], true);
    SoundManager::PlaySound("openShop");
    auto& tweens = scene().tweens();
    for (const char* id : {"clickOldMan", "shopTab", "managerTab"}) tweens.Play(id);
}

void MonsterShopManager::CloseShop() {
    if (Shown(monsterShopGroup)) SoundManager::PlaySound("close");
    // Hides every tab, since the index may have moved on while the shop was open.
    for (engine::Node* tab : shopTab) SetShown(tab, false);
    auto& tweens = scene().tweens();
    tweens.Restart("clickOldMan");
    tweens.Rewind("shopTab");
    tweens.Rewind("managerTab");
}

// OutBack overshoots full size a little before settling, which gives the button its bounce.
void MonsterShopManager::Press(engine::Node& target, float from) {
    scene().tweens().ScaleFromTo(target, {from, from, from}, {1, 1, 1}, 0.3f, engine::Ease::OutBack, 0, true);
}

// Prices and descriptions, rewritten when the language changes or a skill changes what the
// third and fifth levels are worth.
void MonsterShopManager::WriteTexts() {
    const auto& loc = scene().Get<engine::Localization>();
    // Packs the two skills into 0 to 3, so one comparison notices a change in either.
    const int skills = (data->theMonsterIsBought ? 1 : 0) + (data->fingerIsBought ? 2 : 0);
    if (loc.LanguageName() == language_ && skills == textSkills_) return;
    language_ = loc.LanguageName();
    textSkills_ = skills;
    const std::string& sanity = loc.Text("sanity");
    for (int level = 1; level <= kShopLevels; ++level)
        for (int c = 0; c < kCardsPerLevel; ++c) {
            const std::size_t i = At(level - 1), j = At(c);
            SetText(priceText[i][j], scene().Get<Notation>().Format(CardPrice(level, c), "F0") + " " + sanity);
            const Card& card = CardAt(level, c);
            double value = card.value;
            // Percentages are scaled too: with the skill, level 3's 7 % reads 14 and its 120000
            // per second reads 240000.
            if (IsIncome(card.kind) && level == 3 && data->theMonsterIsBought) value *= 2;
            if (IsIncome(card.kind) && level == 5 && data->fingerIsBought) value *= 100;
            SetText(cardText[i][j], Fill(loc.Text(DescriptionKey(card.kind, level, value)),
                                         scene().Get<Notation>().Format(HugeNumber(value), "F0"), std::to_string(card.chapter)));
        }
}
