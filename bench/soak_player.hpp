#pragma once
// The soak's scripted player: a keen one. It taps the boy, buys the upgrades it can afford (the
// best income for the price first), takes a bravery reset whenever it would at least double its
// points and awakens whenever the game lets it (but not with a Dreadling waiting), fights every
// Dreadling it can reach and taps it hard while buying the fight's shop, fights the Friend when
// the story opens that fight and watches the end, runs the arena and spends its points on items,
// item levels and monster levels, fights the arena's bosses, taps in both side worlds, buys
// skills, the old man's cards and the helpers (switched on), watches the tape on the Dreadlings'
// screen now and then, and takes every offer, gift and daily reward that comes up. It reads the screen (the records
// and the shop's prices) to choose, but acts only by presses a player could make: a node shown,
// in sight and uncovered (GameSession::Unreachable), through the pointer. What it wanted to press
// and could not is tallied, so a state the player cannot leave shows in the soak's figures.
#include <algorithm>
#include <cstdio>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game_session.hpp"
#include "core/screen_table.hpp"
#include "arena/arena_boss_fight.hpp"
#include "arena/arena_boss_roster.hpp"
#include "arena/arena_items_manager.hpp"
#include "arena/arena_manager.hpp"
#include "arena/arena_shop_manager.hpp"
#include "arena/bosses_level_up.hpp"
#include "bosses/boss_fight_manager.hpp"
#include "bosses/boss_roster.hpp"
#include "bosses/boss_screen_manager.hpp"
#include "bosses/dreadlings_upgrades.hpp"
#include "companion/ads_local_service.hpp"
#include "companion/ads_manager.hpp"
#include "companion/friend_manager.hpp"
#include "core/idle_game.hpp"
#include "core/page_manager.hpp"
#include "core/player_data.hpp"
#include "core/player_reward_manager.hpp"
#include "core/random_upgrade.hpp"
#include "core/save_system.hpp"
#include "engine/datetime.hpp"
#include "engine/widgets.hpp"
#include "progression/automator_manager.hpp"
#include "progression/awakening_manager.hpp"
#include "progression/bravery_manager.hpp"
#include "progression/upgrade_manager.hpp"
#include "worlds/monster_shop_manager.hpp"
#include "worlds/skill_tree_skills.hpp"

namespace soak {

// The timed offers come up in their time, as they do in play (the benchmarks' entry into the
// game sends them far away).
inline void OffersInTheirTime(GameSession& session) {
    engine::Scene& scene = session.scene();
    scene.FindObjectOfType<RandomUpgrade>()->randCooldown = 120;
    scene.FindObjectOfType<PlayerRewardManager>()->randTime = 120;
    scene.FindObjectOfType<AdsManager>()->rand = 120;
}

// What the player did, counted as it happened.
struct Tally {
    long long taps = 0, buys = 0, fightBuys = 0, bossTaps = 0, arenaTaps = 0, darkTaps = 0, monsterTaps = 0;
    int fightsWon = 0, fightsLost = 0, resets = 0, awakenings = 0, arenaRuns = 0, skills = 0, gifts = 0,
        offers = 0, dailyRewards = 0, braveryBuys = 0;
    std::array<int, kBossCount> won{}, lost{};  // per Dreadling
    std::array<float, kBossCount> closest{};    // the least share of its health left when its time ran out
    std::array<long long, kBossCount> firstWonAt{};  // game second of its first death; 0: not yet
    // The arena's shops and bosses, the old man, the helpers and the tape.
    int itemBuys = 0, itemLevels = 0, monsterLevels = 0, arenaBossesWon = 0, arenaBossesLost = 0, cards = 0,
        cardSkips = 0, helperBuys = 0, helpersOn = 0, tapes = 0;
    long long arenaBossTaps = 0;
    std::array<int, kArenaBossCount> arenaWon{};
    // The end of the game: when its screen first showed (game second; 0: never), and how long.
    long long endingAt = 0, endingSeconds = 0;
};

class KeenPlayer {
public:
    static constexpr int kFps = 60;

    // trace: every kind of refused press is written to stderr the first two times.
    KeenPlayer(GameSession& session, engine::FakeClock& clock, bool trace = false)
        : s_(session), clock_(clock), trace_(trace), game_(*session.parts().game), d_(*session.parts().data),
          g_(*session.parts().gameData), fights_(*session.parts().bossFight) {
        engine::Scene& scene = s_.scene();
        shop_ = scene.FindObjectOfType<UpgradeManager>(true);
        fightShop_ = scene.FindObjectOfType<DreadlingsUpgrades>(true);
        arena_ = scene.FindObjectOfType<ArenaManager>(true);
        bravery_ = scene.FindObjectOfType<BraveryManager>(true);
        awakening_ = scene.FindObjectOfType<AwakeningManager>(true);
        itemShop_ = scene.FindObjectOfType<ArenaShopManager>(true);
        itemLevels_ = scene.FindObjectOfType<ArenaItensManager>(true);
        monsterLevels_ = scene.FindObjectOfType<BossesLevelUp>(true);
        arenaBoss_ = scene.FindObjectOfType<ArenaBossFight>(true);
        oldMan_ = scene.FindObjectOfType<MonsterShopManager>(true);
        helpers_ = scene.FindObjectOfType<AutomatorManager>(true);
        tape_ = scene.FindObjectOfType<LocalAdsService>(true);
        FriendManager& friendManager = *scene.FindObjectOfType<FriendManager>(true);
        ending_ = friendManager.endGameGroup;
        arenaWay_ = &friendManager.underworldArenaBtn->node();
        CountFromTheRecord();
        t_ = {};
    }

    const Tally& tally() const { return t_; }
    long long frames() const { return frames_; }
    // "what it wanted to press: why it could not" and how often.
    const std::map<std::string, int>& refusals() const { return refused_; }
    // The first Dreadling still alive.
    std::string FurthestBoss() const {
        for (const BossRow& boss : kBosses)
            if (d_.*boss.alive) return std::string(boss.key);
        return "none: all beaten";
    }

    // One second of game time.
    void Second() {
        const long long end = frames_ + kFps;
        TidyUp();
        // The end of the game holds the screen, and the Friend's words are read: the player waits.
        const bool talking = FriendSpeaking();
        readingFor_ = talking ? readingFor_ + 1 : 0;
        if (readingFor_ > 30) Refuse("skipButton", "the Friend's line never lets go");
        if (Shown(ending_) || (talking && readingFor_ <= 30)) {
            if (frames_ < end) Frames(end - frames_);
            return;
        }
        if (doing_ != Doing::Fight && FriendFightOpen()) StartFight(Roster(Boss::Friend));
        switch (doing_) {
            case Doing::Fight: FightSecond(); break;
            case Doing::Arena: ArenaSecond(); break;
            case Doing::ArenaBoss: ArenaBossSecond(); break;
            case Doing::World: WorldSecond(); break;
            case Doing::Main: MainSecond(); break;
        }
        if (frames_ < end) Frames(end - frames_);
    }

private:
    enum class Doing { Main, Fight, Arena, ArenaBoss, World };

    // Resets, awakenings and deaths as the record tells them, whichever way they came about.
    void CountFromTheRecord() {
        t_.resets += d_.braveryAmount - seen_.bravery;
        t_.awakenings += d_.awakeningAmount - seen_.awakening;
        seen_.bravery = d_.braveryAmount;
        seen_.awakening = d_.awakeningAmount;
        for (const BossRow& boss : kBosses) {
            bool& alive = seen_.alive[static_cast<size_t>(boss.index())];
            if (alive && !(d_.*boss.alive)) {
                ++t_.fightsWon;
                const size_t i = static_cast<size_t>(boss.index());
                if (!t_.won[i]++) t_.firstWonAt[i] = seconds_;
            }
            alive = d_.*boss.alive;
        }
        for (size_t i = 0; i < kArenaBossCount; ++i) {
            bool& alive = seen_.arenaAlive[i];
            if (alive && !(g_.*kArenaBosses[i].alive)) ++t_.arenaWon[i];
            alive = g_.*kArenaBosses[i].alive;
        }
    }

    // --- Presses ------------------------------------------------------------------------------

    engine::Node* Target(const std::string& name) const { return s_.TapTarget(name); }
    bool Visible(const std::string& name) const {
        engine::Node* n = Target(name);
        return n && n->activeInHierarchy();
    }
    static bool Interactable(const engine::Node& n) {
        auto* button = n.GetComponent<engine::Button>();
        return !button || button->interactable;
    }
    bool Pressable(const std::string& name) const {
        engine::Node* n = Target(name);
        return n && s_.Unreachable(*n).empty() && Interactable(*n);
    }
    // A press as a player makes it; a node scrolled out of its view is wheeled into sight first.
    // Refused presses are tallied by what stood in the way.
    bool Press(const std::string& name) {
        for (int wheel = 0; wheel < 12; ++wheel) {
            engine::Node* n = Target(name);
            if (!n) return Refuse(name, "no such node");
            const std::string why = s_.Unreachable(*n);
            if (why.empty()) break;
            if (why.find("scrolled out") == std::string::npos || !WheelTowards(*n)) return Refuse(name, why);
        }
        engine::Node* n = Target(name);
        if (!s_.Unreachable(*n).empty()) return Refuse(name, "still out of sight after scrolling");
        if (!Interactable(*n)) return Refuse(name, "not interactable");
        s_.PointerDownOn(name);
        Frames(1);
        s_.PointerUp();
        Frames(1);
        return true;
    }
    // A press once the node is ready for it, as a player waits for a panel to slide in or a
    // button to come alive: a few seconds of game time at most.
    bool PressWhenReady(const std::string& name, double seconds = 3) {
        for (int frame = 0; frame < seconds * kFps && !Pressable(name); ++frame) Frames(1);
        return Press(name);
    }
    // A press of something the player chose by looking: unpressable is no fault, only a wait.
    bool PressIfPressable(const std::string& name) { return Pressable(name) && Press(name); }
    bool Refuse(const std::string& name, const std::string& why) {
        // The first two of each kind, with what could be pressed instead, for whoever reads the log.
        if (++refused_[name + ": " + why] <= 2 && trace_) {
            std::fprintf(stderr, "[soak] %.0f s: cannot press %s: %s; pressable now:\n", static_cast<double>(seconds_),
                         name.c_str(), why.c_str());
            s_.scene().ForEachNode([&](engine::Node& n) {
                if (n.activeInHierarchy() && n.GetComponent<engine::Button>() && s_.Unreachable(n).empty())
                    std::fprintf(stderr, "[soak]     %s\n", n.Path().c_str());
            });
        }
        return false;
    }
    // The mouse wheel over the view that hides the node, a few notches its way.
    bool WheelTowards(const engine::Node& n) {
        const engine::Vec2 p = n.Center();
        for (const engine::Node* a = n.parent(); a; a = a->parent()) {
            if (!a->GetComponent<engine::ScrollView>() || a->WorldRect().Contains(p)) continue;
            const float pixels = p.y - a->Center().y;
            s_.scene().input.Wheel(a->Center(), {0, -std::clamp(pixels / engine::kWheelNotchPixels, -6.f, 6.f)});
            Frames(2);
            return true;
        }
        return false;
    }

    // --- What comes up by itself --------------------------------------------------------------

    // The Friend's talk, the popups and the offers: heard out, closed or taken before anything else.
    void TidyUp() {
        for (int step = 0; step < 30; ++step) {
            if (!TidyOne()) return;
            Frames(6);
        }
    }
    bool TidyOne() {
        if (HighlightedUpgrade()) return true;
        // The Friend's way onwards (its tale of the underworld, the boss tutorial, the way to the
        // arena), else its skip.
        if (PressIfPressable("underButton") || PressIfPressable("bossTutorialBtn")) return true;
        if (Shown(arenaWay_) && PressIfPressable(arenaWay_->Path())) return true;
        // The Friend is heard out: while its skip is locked for the first moment of a line, the
        // player reads on rather than pressing what lies beside the panel.
        if (FriendSpeaking()) {
            PressIfPressable("skipButton");
            return true;
        }
        // The Friend's copy of the bravery screen waits for the reset it explains.
        if (Shown(s_.scene().Find("MainCanvas/bravery/braveryTutorial")) &&
            PressIfPressable("MainCanvas/bravery/braveryTutorial/Prestige")) {
            Frames(4 * kFps);
            return true;
        }
        // Gifts and offers are taken; what only informs is closed.
        // The gift in the boy's room is opened when its mark says a reward waits.
        if (Visible("rewardsNotification") && PressIfPressable("OnOpenButtonClick")) return true;
        for (const std::string take : {"GetBoost", "GetUpgrade", "OnClaimButtonClick"}) {
            if (!Pressable(take)) continue;
            if (take == "OnClaimButtonClick") ++t_.dailyRewards;
            if (take.starts_with("Get")) ++t_.offers;
            return Press(take);
        }
        for (const char* close : {"OnCloseButtonClick", "ClosePopup", "Later", "CloseTab(popupTab)", "Skip()",
                                  "SkipOrDontShow(skip)", "DismissFileNotice", "CloseDefeat()", "CloseErrorPopup"})
            if (PressIfPressable(close)) return true;
        return false;
    }
    // The Friend's panel is up, its skip in reach (no popup over it, not the end of the game).
    bool FriendSpeaking() const {
        if (!Shown(friendPanel_) || Shown(ending_)) return false;
        engine::Node* skip = Target("skipButton");
        return skip && skip->activeInHierarchy() && s_.Unreachable(*skip).empty();
    }
    // The Friend points at an upgrade to buy: the player buys it.
    bool HighlightedUpgrade() {
        for (const char* block : {"theEyeUpgradeBlock", "reaperUpgradeBlock", "luciferUpgradeBlock", "sleepwalkerUpgradeBlock"}) {
            engine::Node* b = s_.scene().Find(block);
            if (!b || !b->activeInHierarchy()) continue;
            for (engine::Node* child : b->children())
                if (child->GetComponent<engine::Button>() && PressIfPressable(child->Path())) return true;
        }
        return false;
    }

    // --- Screens ------------------------------------------------------------------------------

    bool OnMain() const { return Shown(game_.scene().Get<ScreenTable>().Canvas("main")); }
    // Back to the main screen by the way a screen offers: its own back button, the arena's and
    // the side worlds' way through the underworld, or the back key.
    void GoMain() {
        for (int step = 0; step < 6 && !OnMain() && !Shown(ending_); ++step) {
            TidyUp();
            if (OnMain()) return;
            bool pressed = false;
            // A side world's own tabs name its pages "main" and "upgrade"; its way out is "under",
            // behind the Dark World's "+".
            if (InSideWorld()) {
                if (!PressIfPressable("ChangeTabs(under)")) PressIfPressable("ButtonsTab()");
                Frames(6);
                continue;
            }
            for (const char* back : {"ChangeTabs(main)", "ChangeTabs(limbo)", "ArenaTabs(under)", "ReturnButton()",
                                     "CloseReward()", "ChangeTabs(under)"})
                if ((pressed = PressIfPressable(back))) break;
            if (!pressed) {
                Refuse("main screen", "no way back pressable");
                s_.scene().input.KeyDown(engine::Key::Escape);
                Frames(1);
                s_.scene().input.KeyUp(engine::Key::Escape);
                Frames(1);
            }
            Frames(6);
        }
    }
    bool InSideWorld() const {
        return Shown(s_.scene().Find("MainCanvas/darkWorld")) || Shown(s_.scene().Find("MainCanvas/monsterWorld"));
    }
    bool Open(const std::string& screen) {
        if (!OnMain()) GoMain();
        if (!Press("ChangeTabs(" + screen + ")")) return false;
        Frames(6);
        TidyUp();
        return true;
    }

    // --- The main screen ----------------------------------------------------------------------

    void MainSecond() {
        if (!OnMain()) GoMain();
        if (Due(next_.shop, 15)) Shop();
        if (Due(next_.prestiges, 60)) Prestiges();
        if (Due(next_.fight, 20) && TryFight()) return;
        if (Due(next_.arena, 240) && TryArena()) return;
        if (Due(next_.arenaShops, 600) && ArenaShopping()) return;
        if (Due(next_.world, 300) && TryWorld()) return;
        if (Due(next_.skills, 300)) Skills();
        if (Due(next_.diary, 900)) Diary();
        if (Due(next_.oldMan, 300)) OldMan();
        if (Due(next_.helpers, 300)) Helpers();
        if (Due(next_.tape, 1800)) Tape();
        TapTheBoy();
    }
    // Whether the next time of a thing done every so many seconds of game time has come.
    bool Due(long long& next, int every) {
        if (seconds_ < next) return false;
        next = seconds_ + every;
        return true;
    }

    // Six taps a second, each a press and release of the finger.
    void TapTheBoy() {
        for (int i = 0; i < 6 && OnMain(); ++i) {
            if (!Press("Click")) return;
            Frames(8);
            ++t_.taps;
        }
    }

    // The upgrades, best value first: the income a level adds for its price. Ten buys a visit.
    void Shop() {
        if (!Open("upgrade")) return;
        while (shop_->buyMode != UpgradeManager::kBuyMax && Press("ChangeBuyMode")) Frames(2);
        for (int buys = 0; buys < 10; ++buys) {
            const std::optional<Pick> pick = BestUpgrade();
            if (!pick || !BuyUpgrade(*pick)) break;
            ++t_.buys;
            Frames(3);
        }
        GoMain();
    }
    struct Pick {
        int family;  // -1: a single upgrade
        int index;
    };
    std::optional<Pick> BestUpgrade() const {
        const double tap = Log(game_.TotalClickValue()), perSecond = Log(game_.TotalCoinsPerSecond());
        // What the production levels make before the multipliers, and so what one more gives.
        const auto& production = shop_->families[UpgradeManager::kProduction];
        double base = 0;
        for (size_t i = 0; i < UpgradeManager::kTiers; ++i) base += production.Levels[i] * production.Power[i];
        const double perSecondFactor = base > 0 ? perSecond - std::log10(base) : 0;
        std::optional<Pick> best;
        double bestScore = -1e300;
        auto consider = [&](Pick p, const HugeNumber& price, double logGain) {
            if (d_.coins < price) return;
            const double score = logGain - Log(price);
            if (score > bestScore) bestScore = score, best = p;
        };
        const double tapsPerSecond = std::log10(4.0);
        for (int f = 0; f < UpgradeManager::kFamilies; ++f) {
            const auto family = static_cast<UpgradeManager::Family>(f);
            const auto& tiers = shop_->families[static_cast<size_t>(f)];
            for (int i = 0; i < UpgradeManager::kTiers; ++i) {
                if (!shop_->CanBuyTier(family, i)) continue;
                const double power = std::log10(std::max(tiers.Power[static_cast<size_t>(i)], 1e-9));
                double gain = 0;
                switch (family) {
                    case UpgradeManager::kClick: gain = power + tapsPerSecond + tap - Log(d_.coinsClickValue); break;
                    case UpgradeManager::kProduction: gain = power + perSecondFactor; break;
                    case UpgradeManager::kClickCount:
                        gain = power + tapsPerSecond - std::log10(shop_->clickCountCooldown[static_cast<size_t>(i)]) +
                               tap - Log(d_.coinsClickValue);
                        break;
                    case UpgradeManager::kBloodPotion: gain = power + perSecond - Log(d_.bloodBoost + 1); break;
                    case UpgradeManager::kClickBoost: gain = power + tap + tapsPerSecond - Log(d_.clickBoost + 1); break;
                    case UpgradeManager::kMonsterPenetration:
                        // Damage, not income: worth a tenth of the balance while a boss waits.
                        gain = BossWaiting() ? Log(d_.coins) - 1 + power - Log(d_.monsterPenetration + 1) : -1e300;
                        break;
                    default: break;
                }
                consider({f, i}, shop_->TierPrice(family, i), gain);
            }
        }
        // The single upgrades that are open, while they cost a hundredth of the balance.
        for (int single = 0; single < UpgradeManager::kSingles; ++single) {
            const HugeNumber price = shop_->SinglePrice(static_cast<UpgradeManager::Single>(single));
            if (SingleOpen(single) && price * HugeNumber(100.0) <= d_.coins) consider({-1, single}, price, Log(d_.coins) - 2);
        }
        return best;
    }
    // What the single upgrade's row says: open from its lifetime sanity, while its boss lives,
    // up to its last level.
    bool SingleOpen(int single) const {
        struct Gate {
            double lifetime;
            bool PlayerData::*boss;
            int PlayerData::*level;
            int cap;
        };
        static constexpr Gate kGates[] = {{1e9, nullptr, &PlayerData::criticalChanceLevel, 1000},
                                          {1e16, nullptr, &PlayerData::boostChanceLevel, 1000},
                                          {1e7, &PlayerData::longFingerisAlive, &PlayerData::lfTimeBoostLevel, 5},
                                          {1e10, &PlayerData::scarecrowAlive, &PlayerData::scTimeBoostLevel, 5},
                                          {1e12 + 1, &PlayerData::witchIsAlive, &PlayerData::witchTimeBoostLevel, 5}};
        const Gate& g = kGates[single];
        return d_.coinsCollected >= HugeNumber(g.lifetime) && (!g.boss || d_.*g.boss) && d_.*g.level < g.cap;
    }
    static double Log(const HugeNumber& x) { return x > HugeNumber(0.0) ? HugeNumber::Log10(x) : -1e300; }
    // A boss the player can fight now or soon: its threshold is reached and the one before it is dead.
    bool BossWaiting() const { return NextBoss() != nullptr; }
    const BossRow* NextBoss() const {
        for (const BossRow& boss : kBosses) {
            if (boss.id == Boss::Friend) return nullptr;
            if (!(d_.*boss.alive)) continue;
            return d_.coinsCollected >= HugeNumber(BossScreenManager::Threshold(boss)) ? &boss : nullptr;
        }
        return nullptr;
    }

    // The tier's page turned to, its card in sight, one level bought (the Max button while the
    // level costs a hundredth of the balance, which buys as many as it affords).
    bool BuyUpgrade(Pick p) {
        if (p.family < 0) {
            static constexpr const char* kSingles[] = {"BuyCrit", "BuyRandomBoost", "BuyLfTimeBoost", "BuyScTimeBoost",
                                                       "BuyWitchTimeBoost"};
            return Press(kSingles[p.index]);
        }
        const auto& widgets = shop_->familyWidgets[static_cast<size_t>(p.family)];
        PageManager& pages = *widgets.page;
        const std::string card = pages.node().parent()->Path();
        for (int turns = 0; turns < 5 && pages.Page() != p.index; ++turns)
            if (!Press(card + "/Next")) return false;
        engine::Node* one = widgets.tiers[static_cast<size_t>(p.index)].costText->node().parent();
        engine::Node* many = widgets.tiers[static_cast<size_t>(p.index)].maxText->node().parent();
        const auto family = static_cast<UpgradeManager::Family>(p.family);
        const bool cheap = shop_->TierPrice(family, p.index) * HugeNumber(100.0) <= d_.coins;
        return Press((cheap ? many : one)->Path());
    }

    // Bravery when it pays at least the points held, awakening whenever it is allowed; the
    // bravery upgrades bought cheapest first.
    void Prestiges() {
        const bool braveryAllowed = d_.coins > HugeNumber(1e6) && d_.coins >= d_.lastBravery * HugeNumber(150.0) &&
                                    d_.coins < HugeNumber(1e150);
        const HugeNumber pays = d_.gemsToGet * HugeNumber(1.15);
        if (braveryAllowed && pays >= d_.gems && Open("bravery")) {
            if (Press("Prestige")) {
                Frames(4 * kFps);  // the reset's animation

            }
            GoMain();
        }
        const double f = d_.reapersStrengthIsBought ? 150 : 200;
        // Not with a Dreadling waiting, the Friend's fight open or an arena boss of the player's
        // rank waiting behind a dead Reflex: the awakening would bring the night's Dreadlings
        // (and Reflex's gate) back before the player has met the next one.
        const bool storyWaits = BossWaiting() || (!d_.reflexIsAlive && (d_.friendIsAlive || ArenaBossAhead()));
        if (!storyWaits && d_.gems >= HugeNumber(100.0) && d_.gems >= d_.lastAwake * HugeNumber(f) &&
            d_.coins < HugeNumber(1e150) && Open("awakening")) {
            if (Press("Awakening")) {
                Frames(4 * kFps);

            }
            GoMain();
        }
        BraveryUpgrades();
    }
    void BraveryUpgrades() {
        int cheapest = -1;
        for (int i = 0; i < 4; ++i)
            if (bravery_->levels[static_cast<size_t>(i)] < bravery_->gap[static_cast<size_t>(i)] &&
                bravery_->costs[static_cast<size_t>(i)] <= d_.gems &&
                (cheapest < 0 || bravery_->costs[static_cast<size_t>(i)] < bravery_->costs[static_cast<size_t>(cheapest)]))
                cheapest = i;
        if (cheapest < 0 || !Open("bravery")) return;
        if (Press("BuyUpgrade(" + std::to_string(cheapest) + ")")) ++t_.braveryBuys;
        GoMain();
    }

    // --- The fights ---------------------------------------------------------------------------

    // The next Dreadling, when its entry can be pressed; after a lost fight only once the tap
    // damage has grown by half or ten minutes have passed.
    bool TryFight() {
        const BossRow* boss = NextBoss();
        if (!boss) return false;
        const HugeNumber damage = fights_.MonstersDamage();
        if (damage <= HugeNumber(0.0)) return false;
        if (lost_ == boss && damage < lostDamage_ * HugeNumber(1.5) && seconds_ - lostAt_ < 600) return false;
        if (d_.*boss->inCooldown) return false;
        const std::string key(boss->key);
        if (!Open("boss")) return false;
        if (!PressIfPressable("OpenSplashArt(" + key + ")")) return GoMainFalse();
        Frames(20);
        TidyUp();
        if (!PressWhenReady("ReturnButton(" + key + ")")) return GoMainFalse();
        Frames(10);
        TidyUp();
        StartFight(*boss);
        return true;
    }
    void StartFight(const BossRow& boss) {
        fight_ = &boss;
        fightDamage_ = boss.damage ? d_.*boss.damage : HugeNumber();
        fightLeft_ = d_.*boss.timeLeft;
        lastHealth_ = d_.*boss.health;
        doing_ = Doing::Fight;
    }
    // The story opens the Friend's fight by itself, after its last words and after every time-out.
    bool FriendFightOpen() const {
        return d_.friendIsAlive && !d_.reflexIsAlive && Shown(fights_.bossFightsCanvas) &&
               Shown(fights_.fights[static_cast<size_t>(Boss::Friend)].group);
    }
    bool GoMainFalse() {
        GoMain();
        return false;
    }
    // Ten taps a second on the boss and a look at its shop every other second, until it dies or
    // its time runs out (the attempt starts again: the damage dealt falls back to nothing).
    void FightSecond() {
        const BossRow& boss = *fight_;
        const std::string attack = fights_.fights[static_cast<size_t>(boss.index())].attackButton->Path();
        for (int i = 0; i < 10; ++i) {
            if (Visible(attack) && Press(attack)) ++t_.bossTaps;
            Frames(4);
        }
        if (seconds_ % 2 == 0) FightShop(boss);
        const bool dead = !(d_.*boss.alive);
        // A new attempt: the damage dealt starts again from nothing, the time from the top.
        const bool timedOut = !dead && ((boss.damage && d_.*boss.damage < fightDamage_) ||
                                        d_.*boss.timeLeft > fightLeft_ + kLongestTimeItem);
        if (boss.damage) fightDamage_ = d_.*boss.damage;
        fightLeft_ = d_.*boss.timeLeft;
        if (!timedOut) lastHealth_ = d_.*boss.health;
        // Taps that cannot hurt it (a reset took the damage away): the player leaves.
        if (!dead && fights_.MonstersDamage() <= HugeNumber(0.0) && boss.id != Boss::Friend) return LeaveFight(boss);
        // A fight whose time stands still for half a minute (an overlay holding the game's
        // time) is left the way it offers: the player would not tap it for ever.
        frozenFor_ = s_.scene().time.timeScale == 0 ? frozenFor_ + 1 : 0;
        if (!dead && frozenFor_ > 30) {
            Refuse("fight of " + std::string(boss.key), "the game's time stands still");
            frozenFor_ = 0;
            return LeaveFight(boss);
        }
        if (!dead && !timedOut) return;
        if (dead) {
            lost_ = nullptr;
            Frames(8 * kFps);  // the death, the souls and the way back
            TidyUp();
        } else {
            ++t_.fightsLost;
            const size_t i = static_cast<size_t>(boss.index());
            const float left = lastHealth_ / FullHealth(boss, d_);
            t_.closest[i] = t_.lost[i]++ ? std::min(t_.closest[i], left) : left;
            lost_ = &boss;
            lostDamage_ = fights_.MonstersDamage();
            lostAt_ = seconds_;
            PressIfPressable("BackButton(" + std::string(boss.key) + ")");
        }
        fight_ = nullptr;
        doing_ = Doing::Main;
        if (FriendFightOpen()) return StartFight(Roster(Boss::Friend));  // Reflex's death leads straight into it
        GoMain();
    }
    void LeaveFight(const BossRow& boss) {
        PressIfPressable("BackButton(" + std::string(boss.key) + ")");
        fight_ = nullptr;
        doing_ = Doing::Main;
        GoMain();
    }
    // The one-time item first, then the cheapest of the rest; the time item only while the time
    // runs short.
    void FightShop(const BossRow& boss) {
        const BossShop& items = ShopOf(boss.id);
        int pick = -1;
        HugeNumber cheapest;
        for (int i = 0; i < items.count; ++i) {
            const ShopItem& item = items.items[static_cast<size_t>(i)];
            if (fightShop_->AtMax(item)) continue;
            const HugeNumber price = fightShop_->Price(item);
            if (d_.nightCoins < price) continue;
            if (item.seconds > 0 && item.weight == 0 && d_.*boss.timeLeft > 20) continue;
            if (item.maxLevel == 1) {
                pick = i;
                break;
            }
            if (pick < 0 || price < cheapest) pick = i, cheapest = price;
        }
        if (pick < 0) return;
        const std::string buy = std::string(items.call) + "(" + std::to_string(pick) + ")";
        if (!Visible(buy) && !Press("OpenUpgradeTab(shop)")) return;
        if (PressWhenReady(buy, 1)) ++t_.fightBuys;
    }

    // --- The arena ----------------------------------------------------------------------------

    bool TryArena() {
        if (!EnterArena()) return GoMainFalse();
        if (!Pressable("Fight()")) PressIfPressable("ArenaTabs(main)");
        if (!PressIfPressable("Fight()")) return GoMainFalse();
        doing_ = Doing::Arena;
        return true;
    }
    // Taps as fast as the monsters come, until one outlasts its time and the reward is shown.
    void ArenaSecond() {
        for (int i = 0; i < 12 && Shown(arena_->fightScreen); ++i) {
            if (Pressable("Attack()") && Press("Attack()")) ++t_.arenaTaps;
            Frames(3);
        }
        if (Shown(arena_->fightScreen)) return;
        ++t_.arenaRuns;
        Frames(kFps);
        PressIfPressable("CloseReward()");
        doing_ = Doing::Main;
        GoMain();
    }

    // The arena's shops: its points on the cheapest of the items' units and levels and of the
    // monsters' levels, twenty buys a visit; then a boss, when one is ready to be fought.
    bool ArenaShopping() {
        if (!EnterArena()) return GoMainFalse();
        if (Press("ArenaTabs(shop)")) {
            Frames(6);
            for (int buys = 0; buys < 20 && BuyCheapestItem(); ++buys) Frames(3);
            PressIfPressable("CloseItemTab()");
        }
        if (Press("ArenaTabs(levels)")) {
            Frames(6);
            for (int buys = 0; buys < 20 && BuyCheapestMonsterLevel(); ++buys) Frames(3);
        }
        if (TryArenaBoss()) return true;
        GoMain();
        return false;
    }
    bool EnterArena() {
        if (!Open("under") || !PressIfPressable("ChangeTabs(arena)")) return false;
        Frames(10);
        TidyUp();
        return true;
    }
    bool ItemOnSale(int item) const {
        const int panel = item - arena::kFirstLockedItem;
        return panel < 0 || itemShop_->canBuy[static_cast<size_t>(panel)] == 1;
    }
    // A unit from the shop's page or a level from the item's tab, whichever is cheaper.
    bool BuyCheapestItem() {
        int pick = -1;
        bool level = false;
        HugeNumber cheapest;
        for (int i = 0; i < arena::kItemCount; ++i) {
            if (!ItemOnSale(i)) continue;
            const HugeNumber unit = itemShop_->GetCost(i), next = itemLevels_->LevelCost(i);
            for (const auto& [price, isLevel] : {std::pair{unit, false}, std::pair{next, true}})
                if (price <= g_.arenaPoints && (pick < 0 || price < cheapest)) pick = i, level = isLevel, cheapest = price;
        }
        if (pick < 0) return false;
        const std::string item = std::to_string(pick);
        if (!Press("OpenItens(" + std::to_string(pick / (arena::kItemCount / arena::kShopPages)) + ")")) return false;
        if (!level) {
            if (!Press("BuyUpgrades(" + item + ")")) return false;
            ++t_.itemBuys;
            return true;
        }
        if (!Press("OpenItemTab(" + item + ")")) return false;
        const bool bought = PressWhenReady("BuyItem(" + item + ")", 1);
        if (bought) ++t_.itemLevels;
        Press("CloseItemTab()");
        return bought;
    }
    bool BuyCheapestMonsterLevel() {
        int pick = -1;
        for (int i = 0; i < arena::kMonsterCount; ++i) {
            const HugeNumber& price = monsterLevels_->cost[static_cast<size_t>(i)];
            if (price <= g_.arenaPoints && (pick < 0 || price < monsterLevels_->cost[static_cast<size_t>(pick)])) pick = i;
        }
        if (pick < 0 || !Press("BuyUpgrade(" + std::to_string(pick) + ")")) return false;
        ++t_.monsterLevels;
        return true;
    }
    // The next arena boss lives and the player's rank already opens its fight.
    bool ArenaBossAhead() const {
        for (const ArenaBossRow& boss : kArenaBosses)
            if (g_.*boss.alive) return g_.rank >= boss.rankAtLeast;
        return false;
    }
    // The arena boss whose gates are open: its fight button says so.
    bool TryArenaBoss() {
        if (!Press("ArenaTabs(boss)")) return false;
        Frames(6);
        if (!PressIfPressable("Fight(0)")) return false;
        arenaFightOf_ = arenaBoss_->bossIndex;
        doing_ = Doing::ArenaBoss;
        return true;
    }
    // Taps as fast as a finger goes until the boss dies or the time runs out.
    void ArenaBossSecond() {
        for (int i = 0; i < 12 && Shown(arenaBoss_->bossFightGroup); ++i) {
            if (Press("Attack()")) ++t_.arenaBossTaps;
            Frames(3);
        }
        if (Shown(arenaBoss_->bossFightGroup)) return;
        Frames(10);
        if (g_.*kArenaBosses[static_cast<size_t>(arenaFightOf_)].alive) ++t_.arenaBossesLost;
        else ++t_.arenaBossesWon;
        TidyUp();
        doing_ = Doing::Main;
        GoMain();
    }

    // --- The old man, the helpers and the tape --------------------------------------------------

    // The card on offer, bought when the balance affords it; skipped when it does not and a skip
    // is cheap. A few draws a visit.
    void OldMan() {
        if (!Open("monster")) return;
        if (PressIfPressable("OpenShop")) {
            Frames(40);  // the shelf slides in
            for (int draws = 0; draws < 4; ++draws) {
                const std::optional<std::pair<int, int>> offer = CardOnOffer();
                if (!offer) break;
                const auto [level, card] = *offer;
                if (d_.coins >= CardCharge(level, card)) {
                    const std::string buy = "BuyUpgrade" + (level == 1 ? std::string() : std::to_string(level)) + "(" +
                                            std::to_string(card) + ")";
                    if (!PressWhenReady(buy, 1) || !oldMan_->IsBought(level, card)) break;
                    ++t_.cards;
                } else if (oldMan_->SkipPrice(level) * HugeNumber(100.0) <= d_.coins) {
                    if (!Press("SkipButton(" + std::to_string(level) + ")")) break;
                    ++t_.cardSkips;
                } else {
                    break;
                }
                Frames(30);
            }
            PressIfPressable("CloseShop");
        }
        GoMain();
    }
    // The level and card the open shelf shows.
    std::optional<std::pair<int, int>> CardOnOffer() const {
        for (int level = 1; level <= kShopLevels; ++level) {
            const size_t i = static_cast<size_t>(level - 1);
            if (!Shown(oldMan_->shopTab[i])) continue;
            for (int c = 0; c < kCardsPerLevel; ++c)
                if (Shown(oldMan_->managers[i][static_cast<size_t>(c)])) return std::pair{level, c};
        }
        return std::nullopt;
    }
    // The helpers' next levels while they cost a thousandth of the balance, and every helper on.
    void Helpers() {
        const auto cheap = [&](size_t i) {
            return i < helpers_->costs.size() && helpers_->levels[i] < AutomatorManager::kMaxLevel &&
                   HugeNumber(helpers_->costs[i]) * HugeNumber(1000.0) <= d_.coins;
        };
        bool wanted = false;
        for (size_t i = 0; i < AutomatorManager::kCount; ++i)
            wanted = wanted || cheap(i) || (helpers_->levels[i] > 0 && !helpers_->isActive[i]);
        if (!wanted || !Open("auto")) return;
        for (size_t i = 0; i < AutomatorManager::kCount; ++i) {
            const std::string id = std::to_string(i);
            for (int buys = 0; buys < 5 && cheap(i) && Press("BuyUpgrade(" + id + ")"); ++buys) ++t_.helperBuys;
            if (helpers_->levels[i] > 0 && !helpers_->isActive[i] && Press("AutomatorStatus(" + id + ")")) ++t_.helpersOn;
        }
        GoMain();
    }
    // The tape on the Dreadlings' screen, watched to its end; not while Reflex lives with his
    // lasting items bought, which it would take away.
    void Tape() {
        if ((d_.reflexIsAlive && d_.reflex_glassUpgradeLevel > 0) || !Open("boss")) return GoMain();
        if (PressIfPressable("ShowAd")) {
            for (int frame = 0; frame < 2 * kFps && !Shown(tape_->videoPanel); ++frame) Frames(1);
            for (int frame = 0; frame < 120 * kFps && Shown(tape_->videoPanel); ++frame) Frames(1);
            if (!Shown(tape_->videoPanel)) ++t_.tapes;
        }
        GoMain();
    }

    // --- The side worlds ----------------------------------------------------------------------

    // The Dark World and the Monster World in turn, for half a minute of taps and its upgrades.
    bool TryWorld() {
        if (!Open("under")) return false;
        // The two worlds in turn, of those whose gate has opened.
        std::string world = nextWorldMonster_ ? "monsterWorld" : "darkWorld";
        if (!Pressable("ChangeTabs(" + world + ")")) world = nextWorldMonster_ ? "darkWorld" : "monsterWorld";
        if (!Pressable("ChangeTabs(" + world + ")") || !Press("ChangeTabs(" + world + ")")) return GoMainFalse();
        nextWorldMonster_ = world == "darkWorld";
        Frames(10);
        TidyUp();
        inMonsterWorld_ = world == "monsterWorld";
        worldSeconds_ = 0;
        doing_ = Doing::World;
        return true;
    }
    void WorldSecond() {
        const std::string tap = inMonsterWorld_ ? "Click" : "ClickDarkWorld";
        for (int i = 0; i < 6; ++i) {
            if (PressIfPressable(tap)) ++(inMonsterWorld_ ? t_.monsterTaps : t_.darkTaps);
            Frames(8);
        }
        if (++worldSeconds_ < 30) return;
        WorldUpgrades();
        doing_ = Doing::Main;
        GoMain();
    }
    void WorldUpgrades() {
        if (!inMonsterWorld_ && !Visible("ChangeTabs(upgrade)")) PressIfPressable("ButtonsTab()");
        if (!PressIfPressable("ChangeTabs(upgrade)")) return;
        Frames(6);
        for (int i = 0; i < 4; ++i)
            if (PressIfPressable("BuyMax(" + std::to_string(i) + ")") || PressIfPressable("BuyUpgrade(" + std::to_string(i) + ")"))
                ++t_.buys;
    }

    // --- Souls and the diary ------------------------------------------------------------------

    // The cheapest skill the souls afford whose parent is bought.
    void Skills() {
        const Skill* pick = nullptr;
        for (const Skill& skill : kSkills) {
            if (d_.*skill.flag || d_.souls < HugeNumber(static_cast<double>(skill.price))) continue;
            if (skill.parent >= 0 && !(d_.*kSkills[static_cast<size_t>(skill.parent)].flag)) continue;
            if (!pick || skill.price < pick->price) pick = &skill;
        }
        if (!pick || !Open("prime")) return;
        if (Press("Skills(" + std::string(pick->key) + ")") && PressWhenReady("BuySkills") && d_.*pick->flag) ++t_.skills;
        GoMain();
    }
    // The Friend's gifts left in the diary's pages after the deaths, the book read through.
    void Diary() {
        if (!Open("diary")) return;
        PressIfPressable("StopBoyShaking");
        for (int page = 0; page < 16; ++page) {
            for (int gift = 0; gift < 10; ++gift) {
                if (!PressIfPressable("GetGift(" + std::to_string(gift) + ")")) continue;
                if (PressWhenReady("CloseTab(" + std::to_string(gift) + ")")) ++t_.gifts;
            }
            if (!PressIfPressable("Next")) break;
            Frames(10);
        }
        GoMain();
    }

    void Frames(long long n) {
        for (long long i = 0; i < n; ++i) {
            s_.Frames(1);
            (void)s_.scene().audio().Drain();  // as the front end takes the sounds of every frame
            if (++frames_ % kFps == 0) {
                clock_.AdvanceSeconds(1);  // the game's clock keeps to the game's time
                ++seconds_;
                CountFromTheRecord();
                if (Shown(ending_)) {
                    if (!t_.endingAt) t_.endingAt = seconds_;
                    ++t_.endingSeconds;
                }
            }
        }
    }

    GameSession& s_;
    engine::FakeClock& clock_;
    bool trace_;
    IdleGame& game_;
    PlayerData& d_;
    SaveSystem& g_;
    BossFightManager& fights_;
    UpgradeManager* shop_;
    DreadlingsUpgrades* fightShop_;
    ArenaManager* arena_;
    BraveryManager* bravery_;
    AwakeningManager* awakening_;
    ArenaShopManager* itemShop_;
    ArenaItensManager* itemLevels_;
    BossesLevelUp* monsterLevels_;
    ArenaBossFight* arenaBoss_;
    MonsterShopManager* oldMan_;
    AutomatorManager* helpers_;
    LocalAdsService* tape_;
    engine::Node* ending_;
    engine::Node* arenaWay_;  // the Friend's highlight of the way to the arena
    int arenaFightOf_ = 0;
    engine::Node* friendPanel_ = s_.scene().Find("FriendCanvas/friendGroup");
    int readingFor_ = 0;  // seconds the Friend's panel has waited for its skip
    int frozenFor_ = 0;   // seconds the fight under way has stood still
    Tally t_;
    std::map<std::string, int> refused_;
    Doing doing_ = Doing::Main;
    const BossRow* fight_ = nullptr;
    HugeNumber fightDamage_;
    float fightLeft_ = 0, lastHealth_ = 0;
    static constexpr float kLongestTimeItem = 12;  // seconds the fight shop's time items add at most in a second
    const BossRow* lost_ = nullptr;
    HugeNumber lostDamage_;
    long long lostAt_ = 0;
    bool nextWorldMonster_ = false, inMonsterWorld_ = false;
    int worldSeconds_ = 0;
    struct {
        int bravery = 0, awakening = 0;
        std::array<bool, kBossCount> alive{};
        std::array<bool, kArenaBossCount> arenaAlive{};
    } seen_;
    struct {
        long long shop = 0, prestiges = 30, fight = 10, arena = 120, world = 300, skills = 200, diary = 450,
                  arenaShops = 420, oldMan = 100, helpers = 50, tape = 900;
    } next_;
    long long frames_ = 0, seconds_ = 0;
};

}  // namespace soak
