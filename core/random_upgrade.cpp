/*
 * Counts game time towards a randomly drawn wait, then runs a coroutine that opens the panel,
 * waits out the spin and shows the boost. The boost index is drawn together with the wait, so the
 * spin itself decides nothing. Taking the boost raises a level in the player record through a
 * pointer to member; closing the panel draws the next wait and boost and starts the count again.
 * canGenerate ties these steps together: it holds the count still from the coroutine's first step
 * until CloseTab.
 */
#include "core/random_upgrade.hpp"

#include "core/offer_turns.hpp"
#include "core/player_data.hpp"
#include "core/sound_manager.hpp"
#include "engine/localization.hpp"
#include "engine/random.hpp"

namespace {
using Chapter = RandomUpgrade::Chapter;

// The fallback row. Its alive pointer is null because CurrentChapter returns this row without
// testing it, and its empty points mean that GetUpgrade adds no gems for it.
constexpr Chapter kOthers = {nullptr,
                             "others",
                             {&PlayerData::othersBoostLevel_01, &PlayerData::othersBoostLevel_02,
                              &PlayerData::othersBoostLevel_03, &PlayerData::othersBoostLevel_04,
                              &PlayerData::othersBoostLevel_05},
                             {}};
}  // namespace

const Chapter& RandomUpgrade::CurrentChapter() const {
    for (const Chapter& chapter : scene().Get<BossLists>().boostChapters)
        if (data->*chapter.alive) return chapter;
    return kOthers;
}

void RandomUpgrade::Start() { DrawNextOffer(); }

void RandomUpgrade::DrawNextOffer() {
    auto& random = scene().Get<engine::Random>();
    randCooldown = random.Range(kMinWait, kMaxWait);
    // GetUpgrade and the coroutine use this value as an array index without a check, so it has to
    // stay below kBoosts.
    rand = random.Range(0, kBoosts);
}

void RandomUpgrade::Update() {
    if (canGenerate) cooldown += scene().time.deltaTime;
    // While the turn is not free the count keeps growing past the wait, so the offer opens on the
    // first frame that MayOpen allows.
    if (cooldown > randCooldown && MayOpen(turns, randomBoostTab)) {
        canGenerate = true;
        // Back at zero, the count is far below any wait of 210 seconds or more, so the next frame
        // does not start a second sequence.
        cooldown = 0;
        SetShown(randomBoostTab, true);  // its turn is taken now: the sequence starts with the next step
        StartSequence(GenerateRandomUpgrade());
    }
}

engine::Sequence RandomUpgrade::GenerateRandomUpgrade() {
    if (!canGenerate) co_return;
    SetShown(okBtn, false);
    canGenerate = false;  // the wait stops while the panel is up
    SoundManager::PlaySound("openShop");
    if (friendVoice) friendVoice();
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
    // Looked up after the spin, so a boss that dies during those 3 seconds already changes the
    // text shown.
    const Chapter& chapter = CurrentChapter();
    if (upgradeIcon) upgradeIcon->sprite = upgradeSprite[static_cast<size_t>(rand)];
    // The key is prefix, "UpgradeText" and index: the fallback chapter with rand 2 gives
    // "othersUpgradeText2".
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
    // This replaces rand, so the current boost has to be granted before the panel closes, as
    // GetUpgrade does.
    DrawNextOffer();
}
