/*
 * Turns the player record into the diary's visible state and pays its one-time souls. StoryControl
 * compares lifetime sanity and the Dreadlings' alive flags with the chapter table, hides covers,
 * sets story flags and shows gifts not yet taken. GetGift and CloseTab open and close one gift,
 * and StopBoyShaking calms the boy. They share PlayerData and the scene's nodes, so the nodes must
 * be wired first, and StoryControl has to run after Start, which puts the covers back.
 */
#include "companion/story_manager.hpp"

#include <fmt/format.h>

#include "companion/friend_sound_manager.hpp"
#include "core/sound_manager.hpp"
#include "engine/tween.hpp"

namespace {
using P = PlayerData;

// Indexed by gift number, so the order must match friendObj and the gift column of kStoryTable.
constexpr std::array<bool PlayerData::*, kFriendGifts> kGiftTaken = {
    &P::friendGift0, &P::friendGift1, &P::friendGift2, &P::friendGift3, &P::friendGift4,
    &P::friendGift5, &P::friendGift6, &P::friendGift7, &P::friendGift8, &P::friendGift9,
};

constexpr int kBoySouls = 2;
constexpr int kGiftSoulsOverIndex = 3;
// Calmed, the boy swells to seven fourths of his size, overshooting a little.
constexpr engine::Vec3 kBoyScale{1, 1, 1};
constexpr engine::Vec3 kCalmBoyScale{7.0f / 4, 7.0f / 4, 1};
constexpr float kCalmSeconds = 0.3f;

bool InRange(int gift) { return gift >= 0 && gift < kFriendGifts; }
}  // namespace

// Cover numbers run on without a gap: a chapter's death cover is firstBlock + sanityBlocks, and
// the next chapter starts one later. Longfingers has 1, 2 and 3 (its third threshold is never
// read), Scarecrow 4 to 7, Reflex 44 to 47, which leaves 48 for kFriendEntry.
const std::array<StoryChapter, kStoryChapters> kStoryTable = {{
    {"longfingers", &P::longFingerisAlive, nullptr, &P::storyLongfingers, 1, 2, {1e5, 1e6, 0}, -1},
    {"scarecrow", &P::scarecrowAlive, &P::longFingerisAlive, &P::storyScarecrow, 4, 3, {1e7, 1e8, 1e9}, 0},
    {"witch", &P::witchIsAlive, &P::scarecrowAlive, &P::storyMorgana, 8, 3, {1e10, 5e10, 1e11}, 1},
    {"dracula", &P::draculaIsAlive, &P::witchIsAlive, &P::storyDracula, 12, 3, {1e12, 5e12, 1e13}, 2},
    {"edward", &P::edwardWoodsIsAlive, &P::draculaIsAlive, &P::storyEdward, 16, 3, {1e14, 5e14, 1e15}, 3},
    {"fate", &P::fateIsAlive, &P::edwardWoodsIsAlive, &P::storyFate, 20, 3, {1e17, 5e17, 1e18}, 4},
    {"sabrina", &P::sabrinaIsAlive, &P::fateIsAlive, &P::storySabrina, 24, 3, {1e20, 5e20, 1e21}, 5},
    {"meow", &P::meowIsAlive, &P::sabrinaIsAlive, &P::storyMeow, 28, 3, {1e27, 5e27, 1e28}, 6},
    {"hydra", &P::hydraIsAlive, &P::meowIsAlive, &P::storyHydra, 32, 3, {1e31, 1e35, 1e39}, 7},
    {"hellknight", &P::hellknightIsAlive, &P::hydraIsAlive, &P::storyHellknight, 36, 3, {1e43, 1e46, 1e48}, 8},
    {"silence", &P::silenceIsAlive, &P::hellknightIsAlive, &P::storySilence, 40, 3, {1e52, 1e57, 1e62}, 9},
    {"reflex", &P::reflexIsAlive, &P::silenceIsAlive, &P::storyReflex, 44, 3, {1e68, 1e75, 1e82}, -1},
}};

void StoryManager::Start() {
    for (engine::Node* block : storyBlock) SetShown(block, true);
    for (engine::Node* gift : friendObj) SetShown(gift, false);
    SetShown(storyBlock[0], false);
    if (boyObj) boyObj->localScale = kBoyScale;
}

// The diary's shake tween is set to play by itself, so for a boy calmed in an earlier session it
// has to be stopped here.
void StoryManager::Update() {
    if (!Shown(diaryGroup) || !data->boyReward0) return;
    scene().tweens().Kill("uneasyBoy0");
    if (boyObj) boyObj->localRotationZ = 0;  // the shake may have been stopped mid-tilt
}

void StoryManager::StoryControl() {
    P& d = *data;
    const HugeNumber lifetime = d.coinsCollected;
    for (const StoryChapter& chapter : kStoryTable) {
        const bool open = d.*chapter.storyFlag;
        // The story flag outlives the fight: an opened chapter is still handled when the previous
        // Dreadling is alive again.
        if (chapter.previousAlive && d.*chapter.previousAlive && !open) continue;
        // With a lifetime of 2e8, Scarecrow's thresholds 1e7 and 1e8 are met and covers 4 and 5
        // lift, while 6 waits for 1e9.
        for (int s = 0; s < chapter.sanityBlocks; ++s)
            if (open || lifetime >= HugeNumber(chapter.thresholds[static_cast<size_t>(s)]))
                SetShown(storyBlock[static_cast<size_t>(chapter.firstBlock + s)], false);
        if (!(d.*chapter.alive) || open) {
            SetShown(storyBlock[static_cast<size_t>(chapter.DeathBlock())], false);
            d.*chapter.storyFlag = true;
            if (chapter.gift >= 0)
                SetShown(friendObj[static_cast<size_t>(chapter.gift)], !(d.*kGiftTaken[static_cast<size_t>(chapter.gift)]));
        }
    }
    // Works out as: Reflex and the Friend are both dead, or the entry was opened before.
    if ((!d.reflexIsAlive || d.storyFriend) && (!d.friendIsAlive || d.storyFriend)) {
        SetShown(storyBlock[kFriendEntry], false);
        d.storyFriend = true;
    }
    SetShown(blackBar, d.boyReward0);
    if (d.boyReward0 && boyObj) boyObj->localScale = kCalmBoyScale;  // as he was left, calm
}

void StoryManager::GetGift(int index) {
    if (!InRange(index)) return;
    const auto i = static_cast<size_t>(index);
    SetShown(backHeaderBlock, true);
    for (engine::Node* n : {friendGift[i], textBox[i], blessing[i]}) SetShown(n, true);
    FriendSoundManager::PlaySound("amigovoz02");
    scene().tweens().Restart(fmt::format("friend_story{}", index));
}

void StoryManager::CloseTab(int index) {
    if (!InRange(index)) return;
    const auto i = static_cast<size_t>(index);
    // Read before the flag is set below; the other way round no gift would ever pay.
    const bool firstTime = !(data->*kGiftTaken[i]);
    data->*kGiftTaken[i] = true;
    SoundManager::PlaySound("close");
    for (engine::Node* n : {backHeaderBlock, friendGift[i], textBox[i], blessing[i], friendObj[i]}) SetShown(n, false);
    if (!firstTime) return;  // a gift pays once
    // Gift 0 pays 3 souls and gift 9 pays 12.
    data->souls += HugeNumber(index + kGiftSoulsOverIndex);
    SoulBurstAt(friendObj[i]);
}

void StoryManager::StopBoyShaking() {
    if (data->boyReward0) return;
    auto& tweens = scene().tweens();
    tweens.Restart("blackBar0");
    // Killed before the rotation is cleared, so that the shake cannot tilt him again.
    tweens.Kill("uneasyBoy0");
    if (boyObj) {
        boyObj->localRotationZ = 0;
        tweens.ScaleFromTo(*boyObj, kBoyScale, kCalmBoyScale, kCalmSeconds, engine::Ease::OutBack, 0, true);
    }
    SoulBurstAt(boyObj);
    SetShown(blackBar, true);
    data->souls += HugeNumber(kBoySouls);
    data->boyReward0 = true;
}

void StoryManager::SoulBurstAt(const engine::Node* where) {
    // The burst is decoration: when it cannot be placed, the callers still pay the souls.
    if (!soulFx || !where || !diaryGroup) return;
    const engine::Vec2 centre = where->Center();
    scene().Instantiate(soulFx, diaryGroup, {centre.x, centre.y, 0});
}
