/*
 * Runs the boss fights frame by frame and switches the screens into and out of them. While the
 * boss screen or the fights canvas is shown, Update passes over kBosses three times: health bars
 * and death steps, then the reset of attempts whose time is up, then attacks, countdown and
 * visibility. What is specific to a boss comes from its BossRow, whose member pointers pick that
 * boss's fields in the shared PlayerData. A countdown that reaches zero is left there, and the
 * reset pass of a later frame starts the attempt again. ReturnButton opens a fight; BackButton and
 * BackMenuCooldown close it and restore normal time.
 */
#include "bosses/boss_fight_manager.hpp"

#include <cmath>
#include <fmt/format.h>

#include "bosses/boss_screen_manager.hpp"
#include "bosses/boss_upgrades_manager.hpp"
#include "core/audio_fade_script.hpp"
#include "core/idle_game.hpp"
#include "core/player_data.hpp"
#include "core/save_system.hpp"
#include "core/sound_manager.hpp"
#include "engine/datetime.hpp"
#include "engine/math.hpp"
#include "engine/tween.hpp"
#include "progression/upgrade_manager.hpp"

// Extra seconds for an attempt: the upgrade's Power times its level, so a Power of 2 at level 3
// gives 6. A row without a boost level, or a missing upgrade manager, gives 0.
float TimeBoostSeconds(const BossRow& boss, const PlayerData& data, const UpgradeManager* upgrade) {
    if (!boss.timeBoostLevel || !upgrade) return 0;
    return upgrade->TimeBoostOf(boss.id).Power * static_cast<float>(data.*boss.timeBoostLevel);
}

void BossFightManager::Update() {
    const float dt = scene().time.deltaTime;
    if (Shown(bossScreenGroup) || Shown(bossFightsCanvas)) {
        // Three whole passes, not one pass doing all three steps for each boss. Resets come before
        // the control pass, so Countdown finds a refilled clock instead of returning at zero.
        for (const BossRow& boss : kBosses) Status(boss);
        for (const BossRow& boss : kBosses) Cooldown(boss);
        for (const BossRow& boss : kBosses) GroupControl(boss);
    }
    fearPerSecond = fearPerSecond + HugeNumber(static_cast<float>(data->fearUpgradeLevel4) * 0.1f * dt);
    // Comes after GroupControl, whose Visibility hides these headers for a running fight: with the
    // main or boss screen shown, this later write wins the frame.
    if (Shown(mainGroup) || Shown(bossScreenGroup)) {
        SetShown(header, true);
        SetShown(backHeader, true);
        SetShown(bossHeader, false);
    }
    // The fight music belongs to the fights: it ends when they close.
    if (!Shown(bossFightsCanvas))
        for (engine::AudioSource* music : fightMusic)
            if (music && music->isPlaying()) music->Stop();
}

// --- Status: the health bar and the way into the death -------------------------------------

void BossFightManager::Status(const BossRow& boss) {
    if (!(data->*boss.alive)) return;
    BossFightScene& s = SceneOf(boss);
    const float dt = scene().time.deltaTime;
    const float health = data->*boss.health;
    if (engine::Slider* bar = s.healthSlider) {
        float& velocity = currentVelocity[static_cast<size_t>(boss.index())];
        const float smoothed = engine::SmoothDamp(bar->value(), health, velocity, 10 * dt, dt);
        bar->maxValue = FullHealth(boss, *data);
        bar->SetValue(smoothed);
    }
    // The half mark comes from the row's own fullHealth, not from FullHealth() as the bar's
    // maximum does: a row value of 1000 sets the flag at 500 or less. Nothing here clears it
    // again.
    if (!boss.quirks.halfHealthFlag.empty() && health <= boss.fullHealth / 2 && s.anim)
        s.anim->SetBool(std::string(boss.quirks.halfHealthFlag), true);
    DeathStep(boss);
}

// --- Time-out: the attempt starts again -----------------------------------------------------

float BossFightManager::AttemptTime(const BossRow& boss) const {
    // Perk, base and boost simply add up: 5 + 30 + 6 gives an attempt of 41 seconds.
    return data->timePerkLvl1 + boss.baseTime + TimeBoostSeconds(boss, *data, upgrade);
}

// Does nothing but hide the panel while time is left. At zero or below it rebuilds the attempt in
// a single frame, so the boss is never left waiting in a cooldown state.
void BossFightManager::Cooldown(const BossRow& boss) {
    BossFightScene& s = SceneOf(boss);
    if (data->*boss.timeLeft > 0) {
        SetShown(s.cooldownPanel, false);
        return;
    }
    if (!boss.quirks.finalFight) data->*boss.firstTime = true;
    if (boss.transFlag) data->*boss.transFlag = false;
    scene().time.timeScale = 1;
    gameData->isDreadlingDamageAd = false;

    if (!boss.quirks.timeoutTween.empty()) {
        const std::string tween(boss.quirks.timeoutTween);
        scene().tweens().Restart(tween);
        scene().tweens().Play(tween);
    }
    data->nightCoins = HugeNumber(0.0);
    if (boss.hits) data->*boss.hits = 0;
    SetShown(s.cooldownPanel, false);
    SetShown(s.bossObj, true);
    data->*boss.inCooldown = false;
    data->*boss.cooldown = 0;
    // Both fields get the same value, so the time bar starts full and Clamp has nothing to cut.
    data->*boss.maxTime = data->*boss.timeLeft = AttemptTime(boss);
    data->*boss.health = FullHealth(boss, *data);
    if (boss.recoveredHealth) data->*boss.recoveredHealth = 0;
    if (boss.damage) data->*boss.damage = HugeNumber(0.0);
    // Item slots may be null in a row, hence the check before each level is zeroed.
    if (!boss.keepsItems)
        for (int PlayerData::*level : boss.items)
            if (level) data->*level = 0;
}

// --- Control: attacks, countdown and what the fight shows ----------------------------------

void BossFightManager::GroupControl(const BossRow& boss) {
    // The final fight runs once the boss before it has fallen and the final dialogue is over,
    // whether its canvas is open or not.
    if (boss.quirks.finalFight) {
        // Reads the row just before this one, so the final fight must never be the first row of
        // kBosses.
        if (data->*kBosses[static_cast<size_t>(boss.index() - 1)].alive || !data->dialogueFinished) return;
    } else if (!Shown(SceneOf(boss).group)) {
        return;
    }
    // The order decides what a step sees. With AttackFirst, Countdown runs before Visibility and
    // so judges the attack button as the previous frame left it. AfterCountdown is called only in
    // the Standard order, ahead of Clamp, so time a mechanic adds there is capped in the same
    // frame.
    switch (boss.controlOrder) {
        case ControlOrder::AttackFirst:
            AttackTimer(boss);
            Countdown(boss);
            Visibility(boss);
            Clamp(boss);
            break;
        case ControlOrder::HeaderFirst:
            Visibility(boss);
            Clamp(boss);
            AttackTimer(boss);
            Countdown(boss);
            break;
        case ControlOrder::Standard:
            Visibility(boss);
            AttackTimer(boss);
            Countdown(boss);
            if (BossMechanic* own = MechanicOf(boss)) own->AfterCountdown();
            Clamp(boss);
            break;
    }
}

// The boss and its attack button are shown only while it is alive and out of cooldown. Covered
// relies on this: a hidden button stops the clock.
void BossFightManager::Visibility(const BossRow& boss) {
    BossFightScene& s = SceneOf(boss);
    SetShown(header, false);
    SetShown(backHeader, false);
    const bool inCooldown = data->*boss.inCooldown;
    const bool present = data->*boss.alive && !inCooldown;
    SetShown(s.bossObj, present);
    SetShown(s.attackButton, present);
    bool showHeader = false;
    switch (boss.header) {
        case FightHeader::Always: showHeader = true; break;
        case FightHeader::OutOfCooldown: showHeader = !inCooldown; break;
        case FightHeader::OutOfCooldownAndSeen: showHeader = !inCooldown && !(data->*boss.firstTime); break;
        case FightHeader::Never: break;
    }
    // Only ever turns the header on. When the row's rule says no, the header keeps the state
    // others gave it.
    if (showHeader) SetShown(bossHeader, true);
}

// The Health gate looks at neither cooldown nor the alive flag, only at whether health is above
// the floor.
bool BossFightManager::MayAttack(const BossRow& boss) const {
    switch (boss.attackGate) {
        case AttackGate::CooldownAndAlive: return !(data->*boss.inCooldown) && data->*boss.alive;
        case AttackGate::Cooldown: return !(data->*boss.inCooldown);
        case AttackGate::Health: return data->*boss.health > kAttackHealthFloor;
    }
    return false;
}

// attackCd is one counter for the whole manager, whereas attackMode is kept per boss.
void BossFightManager::AttackTimer(const BossRow& boss) {
    attackCd += scene().time.deltaTime;
    if (attackCd < boss.attackInterval) return;
    if (!MayAttack(boss)) {
        // Without this quirk the counter stays past the interval, so the attack comes in the first
        // frame the gate opens. With it a full interval has to pass again.
        if (boss.quirks.dropsLateAttack) attackCd = 0;
        return;
    }
    BossFightScene& s = SceneOf(boss);
    bool& mode = attackMode[static_cast<size_t>(boss.index())];
    // Flipped only after the gate has let the attack through, so a blocked attack doesn't change
    // the mode.
    if (boss.hasMode) mode = !mode;
    auto trigger = [&] {
        if (s.anim) s.anim->SetTrigger("isAttacking");
    };
    if (boss.triggerFirst) {
        trigger();
        StartSequence(Overlay(boss));
    } else {
        // Here the mechanic hears of the attack after the overlay starts and before the animation
        // is triggered; the branch above doesn't call it.
        StartSequence(Overlay(boss));
        if (BossMechanic* own = MechanicOf(boss)) own->AttackStarted();
        trigger();
    }
    // A negative value means the boss always regenerates. Otherwise it is an index into the row's
    // items, and regeneration starts only while that item's level is 0; the slot it names must not
    // be null.
    if (boss.regenNeedsItemZero < 0 || data->*boss.items[static_cast<size_t>(boss.regenNeedsItemZero)] == 0)
        StartSequence(Regen(boss));
    if (boss.hasMode) SetShown(s.modeText, mode);
    attackCd = 0;
}

// Time stands still once health is gone or the fight is covered, but the bar and text are still
// updated. The last step may go slightly below zero: 0.01 left minus a frame of 0.016 gives
// -0.006, which Cooldown treats as run out.
void BossFightManager::Countdown(const BossRow& boss) {
    float& left = data->*boss.timeLeft;
    if (left <= 0) return;
    if (data->*boss.health > 0 && !Covered(boss)) left -= scene().time.deltaTime;
    StatusPlayerBar(boss);
}

// The clock waits while the player cannot fight: the talk before the fight has the boss away, or
// a popup or panel lies over the boss. The Friend's fight runs on behind its closed canvas.
bool BossFightManager::Covered(const BossRow& boss) const {
    const BossFightScene& s = fights[static_cast<size_t>(boss.index())];
    if (!Shown(s.group)) return false;
    const engine::Node* button = s.attackButton;
    if (!Shown(button)) return true;
    // The hit may be a child of the button, so its parents are searched too. Reaching the button
    // means it can be pressed; hitting nothing, or something outside it, counts as covered.
    for (const engine::Node* hit = engine::HitTest(scene(), button->Center()); hit; hit = hit->parent())
        if (hit == button) return false;
    return true;
}

// Caps only the upper end. Values at or below zero must stay, since Cooldown recognises the end of
// an attempt by them.
void BossFightManager::Clamp(const BossRow& boss) {
    if (data->*boss.timeLeft >= data->*boss.maxTime) data->*boss.timeLeft = data->*boss.maxTime;
}

void BossFightManager::StatusPlayerBar(const BossRow& boss) {
    BossFightScene& s = SceneOf(boss);
    const float dt = scene().time.deltaTime;
    if (engine::Slider* bar = s.timeSlider) {
        float& velocity = timeCurrentVelocity[static_cast<size_t>(boss.index())];
        // The smoothing time is ten times the current frame's, and the velocity is kept per boss
        // between frames so that each bar continues its own motion.
        const float smoothed = engine::SmoothDamp(bar->value(), data->*boss.timeLeft, velocity, 10 * dt, dt);
        bar->maxValue = data->*boss.maxTime;
        bar->SetValue(smoothed);
    }
    UpdateTimer(data->*boss.timeLeft, s.timerText);
}

std::string BossFightManager::TimerText(float currentTime) {
    // The added second makes a started second count as whole: 89.5 left becomes 90.5 and reads 01
    // : 30, and 0.4 left still reads 00 : 01.
    const float t = currentTime + 1;
    const float minutes = std::floor(t / 60);
    const float seconds = std::floor(std::fmod(t, 60.0f));
    // The clock of a fight in play, every frame: whole figures padded as integers, the same digits
    // as the floating-point formatting, which the rest (a clock run past zero) keeps.
    if (minutes >= 0 && minutes < 1e6f && seconds >= 0)
        return engine::ZeroPadded(minutes) + " : " + engine::ZeroPadded(seconds);
    return fmt::format("{:02.0f} : {:02.0f}", minutes, seconds);
}

void BossFightManager::UpdateTimer(float currentTime, engine::Label* timerText) {
    if (!timerText) return;
    std::string text = TimerText(currentTime);
    // Called every frame, while the text changes about once a second, so the label is written only
    // when it differs.
    if (timerText->text != text) timerText->text = std::move(text);
}

// --- Entering and leaving ------------------------------------------------------------------

void BossFightManager::ReturnButton(const std::string& bossKey) {
    game->DisableAll();
    SetShown(header, false);
    SetShown(backHeader, false);
    SetShown(mainGroup, false);
    if (bossScreen) bossScreen->CloseSplashArt();
    SetShown(bossFightsCanvas, true);
    SoundManager::PlaySound("worldTransition");
    // An unknown key gives null: the canvas and the boss header still open, but no fight group,
    // music or mechanic starts.
    openBoss = FindBoss(bossKey);
    if (openBoss) {
        if (engine::AudioSource* music = fightMusic[static_cast<size_t>(openBoss->index())])
            StartSequence(AudioFadeScript::FadeIn(*music, 1));
        SetShown(SceneOf(*openBoss).group, true);
        SetShown(header, false);
        // Called once the group is shown, so the mechanic finds its fight already open.
        if (BossMechanic* own = MechanicOf(*openBoss)) own->FightOpened();
    }
    if (bossUpgrades) bossUpgrades->BossGroupsControl();
    SetShown(bossHeader, true);
}

void BossFightManager::BackButton(const std::string& bossKey) {
    game->DisableAll();
    SetShown(header, true);
    SetShown(backHeader, true);
    SetShown(mainGroup, true);
    // Hiding the canvas is also what ends the fight music, which Update stops once it finds the
    // canvas closed.
    SetShown(bossFightsCanvas, false);
    BackToMainScreen();
    if (const BossRow* boss = FindBoss(bossKey)) {
        SetShown(SceneOf(*boss).group, false);
        // The boss screen's own step decides again whether its entry stays.
        if (bossScreen) SetShown(bossScreen->entries[static_cast<size_t>(boss->index())], true);
    }
    // Silence's doubled time ends with every way out of a fight, not only hers.
    scene().time.timeScale = 1;
    SetShown(characterObj, true);
    SetShown(bossHeader, false);
    if (bossUpgrades) bossUpgrades->BossGroupsControl();
}

// Leaves without being told which boss was fought, so it closes all fight groups and, unlike
// BackButton, touches no entry on the boss screen.
void BossFightManager::BackMenuCooldown() {
    game->DisableAll();
    SetShown(header, true);
    SetShown(backHeader, true);
    DisableAllBoss();
    SetShown(mainGroup, true);
    SetShown(characterObj, true);
    if (bossUpgrades) bossUpgrades->BossGroupsControl();
    SetShown(bossHeader, false);
    SetShown(bossFightsCanvas, false);
    scene().time.timeScale = 1;
    BackToMainScreen();
}

void BossFightManager::DisableAllBoss() {
    for (BossFightScene& s : fights) SetShown(s.group, false);
}

// The main screen settles back to its size and its diary glows again.
void BossFightManager::BackToMainScreen() {
    if (mainGroup) {
        // Tweens still running on the group are ended first, or they would go on changing it
        // alongside the new scaling.
        scene().tweens().KillTweensOn(*mainGroup);
        scene().tweens().ScaleTo(*mainGroup, {1, 1, 1}, 0.2f, engine::Ease::OutCirc, 0.05f);
    }
    scene().tweens().Play("mainDiary");
}
