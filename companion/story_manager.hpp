#pragma once
// The story diary: 49 entries, each under a cover that lifts for good once lifetime sanity
// reaches the entry's threshold or its chapter's Dreadling dies; the ten gifts the Friend leaves
// after ten of those deaths; and the frightened boy on the first page, calmed once for souls.
//
// Lifetime: what is open lives in the player record (the story flags, the gift flags and
// boyReward0), saved with it and kept by every reset. The covers themselves are scene state:
// shown again at each launch, lifted again by the next opening of the diary.
#include <array>
#include <string_view>

#include "core/player_data.hpp"
#include "engine/scene.hpp"

// One chapter of the diary: its Dreadling, the covers its lifetime sanity lifts, the cover its
// Dreadling's death lifts (the one after them) and the gift found then.
struct StoryChapter {
    std::string_view boss;                // the Dreadling's key, as the boss fights name it
    bool PlayerData::*alive;              // the chapter's Dreadling
    bool PlayerData::*previousAlive;         // the chapter is read once this one is dead; null: from the start
    bool PlayerData::*storyFlag;          // the chapter is open for good
    int firstBlock;                       // the first cover lifted by sanity
    int sanityBlocks;                     // how many: 2 or 3
    std::array<double, 3> thresholds;     // lifetime sanity of each
    int gift;                             // the gift left at the death; -1: none
    int DeathBlock() const { return firstBlock + sanityBlocks; }
};

inline constexpr int kStoryEntries = 49;
inline constexpr int kStoryChapters = 12;
inline constexpr int kFriendGifts = 10;
inline constexpr int kFriendEntry = 48;  // the Friend's own, after the twelve chapters
extern const std::array<StoryChapter, kStoryChapters> kStoryTable;

class StoryManager : public engine::Component {
public:
    // Wired in the scene.
    PlayerData* data = nullptr;
    engine::Node* diaryGroup = nullptr;
    engine::Node* backHeaderBlock = nullptr;  // over the back header while a gift is open
    std::array<engine::Node*, kStoryEntries> storyBlock{};  // the covers
    std::array<engine::Node*, kFriendGifts> friendObj{};    // the gifts waiting on the pages
    std::array<engine::Node*, kFriendGifts> friendGift{};   // each gift opened
    std::array<engine::Node*, kFriendGifts> textBox{};
    std::array<engine::Node*, kFriendGifts> blessing{};
    engine::Node* boyObj = nullptr;
    engine::Node* blackBar = nullptr;  // shown once the boy is calm
    engine::Prefab soulFx;             // the souls' burst where they are given

    // Every cover down but the first, which the boy's first words need no sanity to read.
    void Start() override;
    // A calm boy never shakes again.
    void Update() override;

    // Lifts the covers that the record allows and remembers the chapters it opened.
    void StoryControl();
    // Opens gift index (0 to 9; any other index does nothing).
    void GetGift(int index);
    // Closes gift index and, the first time only, pays index + 3 souls.
    void CloseTab(int index);
    // Calms the boy: 2 souls, once.
    void StopBoyShaking();

private:
    void SoulBurstAt(const engine::Node* where);
};
