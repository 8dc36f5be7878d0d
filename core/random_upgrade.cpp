#include "core/random_upgrade.hpp"

#include "companion/friend_sound_manager.hpp"
#include "core/player_data.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/random.hpp"

namespace {
using Chapter = RandomUpgrade::Chapter;

// In chain order; a chapter counts while its boss lives. The last one has no boss.
struct ChainLink {
    bool PlayerData::*alive;
    Chapter chapter;
};
const ChainLink kChain[] = {
    {&PlayerData::longFingerisAlive,
     {"longfingers",
      {&PlayerData::longfingersBoostLevel_01, &PlayerData::longfingersBoostLevel_02, &PlayerData::longfingersBoostLevel_03,
       &PlayerData::longfingersBoostLevel_04, &PlayerData::longfingersBoostLevel_05},
      {}}},
    {&PlayerData::scarecrowAlive,
     {"scarecrow",
      {&PlayerData::scarecrowBoostLevel_01, &PlayerData::scarecrowBoostLevel_02, &PlayerData::scarecrowBoostLevel_03,
       &PlayerData::scarecrowBoostLevel_04, &PlayerData::scarecrowBoostLevel_05},
      {}}},
    {&PlayerData::witchIsAlive,
     {"morgana",
      {&PlayerData::morganaBoostLevel_01, &PlayerData::morganaBoostLevel_02, &PlayerData::morganaBoostLevel_03,
       &PlayerData::morganaBoostLevel_04, &PlayerData::morganaBoostLevel_05},
      {}}},
    {&PlayerData::draculaIsAlive,
     {"dracula",
      {&PlayerData::draculaBoostLevel_01, &PlayerData::draculaBoostLevel_02, &PlayerData::draculaBoostLevel_03,
       &PlayerData::draculaBoostLevel_04, &PlayerData::draculaBoostLevel_05},
      {}}},
    {&PlayerData::edwardWoodsIsAlive,
     {"edward",
      {&PlayerData::edwardBoostLevel_01, &PlayerData::edwardBoostLevel_02, &PlayerData::edwardBoostLevel_03,
       &PlayerData::edwardBoostLevel_04, &PlayerData::edwardBoostLevel_05},
      {30, 15, 0, 0, 30}}},
    {&PlayerData::fateIsAlive,
     {"fate",
      {&PlayerData::fateBoostLevel_01, &PlayerData::fateBoostLevel_02, &PlayerData::fateBoostLevel_03,
       &PlayerData::fateBoostLevel_04, &PlayerData::fateBoostLevel_05},
      {75, 50, 0, 0, 75}}},
    {nullptr,
     {"others",
      {&PlayerData::othersBoostLevel_01, &PlayerData::othersBoostLevel_02, &PlayerData::othersBoostLevel_03,
       &PlayerData::othersBoostLevel_04, &PlayerData::othersBoostLevel_05},
      {}}},
};
}  // namespace

const Chapter& RandomUpgrade::CurrentChapter() const {
    for (const ChainLink& link : kChain)
        if (!link.alive || data->*link.alive) return link.chapter;
    return std::end(kChain)[-1].chapter;
}

void RandomUpgrade::Start() { DrawNextOffer(); }

void RandomUpgrade::DrawNextOffer() {
    auto& random = scene().Get<engine::Random>();
    randCooldown = random.Range(kMinWait, kMaxWait);
    rand = random.Range(0, kBoosts);
}

void RandomUpgrade::Update() {
    if (canGenerate) cooldown += scene().time.deltaTime;
    if (cooldown > randCooldown) {
        canGenerate = true;
        cooldown = 0;
        StartSequence(GenerateRandomUpgrade());
    }
}

engine::Sequence RandomUpgrade::GenerateRandomUpgrade() {
    if (!canGenerate) co_return;
    SetShown(okBtn, false);
    canGenerate = false;  // the wait stops while the panel is up
    SoundManager::PlaySound("openShop");
    FriendSoundManager::PlaySound("amigovoz03");
    for (engine::Node* n : {randomBoostTab, slotIcon, slotText}) SetShown(n, true);
    SetShown(upgradeIcon ? &upgradeIcon->node() : nullptr, false);
    SetShown(upgradeText ? &upgradeText->node() : nullptr, false);

    co_await engine::WaitSeconds{kSpinSeconds};

    SetShown(slotIcon, false);
    SetShown(slotText, false);
    SetShown(upgradeIcon ? &upgradeIcon->node() : nullptr, true);
    SetShown(upgradeText ? &upgradeText->node() : nullptr, true);
    SoundManager::PlaySound("buy");
    SetShown(okBtn, true);
    const Chapter& chapter = CurrentChapter();
    if (upgradeIcon) upgradeIcon->sprite = upgradeSprite[static_cast<size_t>(rand)];
    if (upgradeText)
        upgradeText->text = scene().Get<engine::Localization>().Text(std::string(chapter.textKeyPrefix) + "UpgradeText" +
                                                                     std::to_string(rand));
    canGenerate = false;
}

// The chapter is chosen now: a boss that died while the result was shown moves the grant on.
void RandomUpgrade::GetUpgrade(int /*index*/) {
    const Chapter& chapter = CurrentChapter();
    const size_t boost = static_cast<size_t>(rand);
    data->*chapter.levels[boost] += 1;
    if (chapter.braveryPoints[boost] != 0) data->gems = data->gems + HugeNumber(chapter.braveryPoints[boost]);
    CloseTab();
}

void RandomUpgrade::CloseTab() {
    SoundManager::PlaySound("close");
    for (engine::Node* n : {randomBoostTab, slotIcon, slotText}) SetShown(n, false);
    SetShown(upgradeIcon ? &upgradeIcon->node() : nullptr, false);
    SetShown(upgradeText ? &upgradeText->node() : nullptr, false);
    canGenerate = true;
    cooldown = 0;
    DrawNextOffer();
}
