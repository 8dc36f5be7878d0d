#!/usr/bin/env bash
# Draws every screen of the game, in English and in Portuguese, into docs/gallery/<shot>-en.png
# and <shot>-pt.png with the headless runner. Each shot starts from a new game made the way a
# player makes one, edits the saved records into the state the screen needs, and runs the game
# with the shot's taps. Not run in CI. GALLERY_NO_BUILD=1 skips the build; names given as
# arguments draw only those shots.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${GALLERY_NO_BUILD:-}" ]; then
    bash scripts/setup.sh
    cmake --preset release >/dev/null
    cmake --build --preset release --target game
fi
GAME=build/release/game
OUT=docs/gallery
WORK=$(mktemp -d /tmp/gallery.XXXX)
[ -n "${GALLERY_KEEP:-}" ] || trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

# Record edits shared by several shots. A player well into the game: the Friend's lessons are
# over and every screen's first visit has been made.
TUTORED="tutorialProgress=8 tutorialFinished=true dialogueFinished=true inTutorial=false
    bossSkipTutorial=true bossDontShowAgain=true questDamage=3 minigameCoins=1
    $(sed -n 's/.*X(bool, \(tutorial_[A-Za-z0-9]*\),.*/\1=true/p' core/player_data_fields.hpp | tr '\n' ' ')
    u.tutorialArena01=true"
RICH="coins=3.2e15 coinsCollected=2.4e16 gems=4.5e3 shadows=120 souls=6.6e9 nightCoins=2.5e6
    darkSanity=7.7e8 fear=5.1e7 braveryAmount=3 awakeningAmount=1 clickUpgrade1Level=40
    productionUpgrade1Level=35 productionUpgrade2Level=20 clickUpgrade2Level=15
    sanityPerSecond=4.1e12 sanityClicking=2.3e11
    u.arenaPoints=3.3e6 u.bloodPoints=9.4e4 u.rank=4"
EARLY_BOSSES_BEATEN="longFingerisAlive=false scarecrowAlive=false witchIsAlive=false
    storyLongfingers=true storyScarecrow=true storyMorgana=true"
# The arena's masters wait behind Reflex.
TO_REFLEX_BEATEN="draculaIsAlive=false edwardWoodsIsAlive=false fateIsAlive=false sabrinaIsAlive=false
    meowIsAlive=false hydraIsAlive=false hellknightIsAlive=false silenceIsAlive=false reflexIsAlive=false"
# shellcheck disable=SC2086  # one line of words, as a row of the table needs
LATE=$(echo $TUTORED $RICH $EARLY_BOSSES_BEATEN)
TO_REFLEX_BEATEN=$(echo $TO_REFLEX_BEATEN)

# The runner arguments that close the offline earnings a late record comes back to.
HOME_AGAIN="--tap OverlayCanvas/offlinePopup/card/ClosePopup@0.1"

# The runner arguments that open Dracula's fight, and the arena.
FIGHT="--tap ChangeTabs(boss)@0.4 --tap OpenSplashArt(dracula)@1.3 --tap ReturnButton(dracula)@2.2"
ARENA="--tap ChangeTabs(under)@0.4 --tap ChangeTabs(arena)@1.3"

# One row per shot: name | record edits | runner arguments (taps, scrolls, keys, seconds).
# "fresh" as the edits draws a game never started.
SHOTS=(
    "first-start|fresh|--seconds 1"
    "naming|fresh|--tap AcepptPolity@0.2 --seconds 1.5"
    "naming-field|fresh|--tap AcepptPolity@0.2 --tap Play@0.6 --seconds 1"
    "title-settings|fresh|--tap AcepptPolity@0.2 --tap OpenSettingsStartMenu@0.6 --seconds 1.5"
    "title-privacy|fresh|--tap AcepptPolity@0.2 --tap PolityTabStart@0.6 --seconds 1.5"
    "friend-panel||--seconds 1"
    "main|$LATE|$HOME_AGAIN --seconds 1.5"
    "tap-numbers|$LATE|$HOME_AGAIN --tap Click@1 --tap Click@1.1 --tap Click@1.2 --tap Click@1.3 --tap Click@1.4 --seconds 1.5"
    "upgrade-shop|$LATE|$HOME_AGAIN --tap ChangeTabs(upgrade)@0.4 --seconds 2"
    "upgrade-shop-lower|$LATE|$HOME_AGAIN --tap ChangeTabs(upgrade)@0.4 --scroll scrollRect:1500@1 --seconds 2"
    "upgrade-shop-charms|$LATE|$HOME_AGAIN --tap ChangeTabs(upgrade)@0.4 --scroll scrollRect:2600@1 --seconds 2"
    "bravery|$LATE|$HOME_AGAIN --tap ChangeTabs(bravery)@0.4 --seconds 2"
    "awakening|$LATE|$HOME_AGAIN --tap ChangeTabs(awakening)@0.4 --seconds 2"
    "helpers|$LATE|$HOME_AGAIN --tap ChangeTabs(auto)@0.4 --seconds 2"
    "settings|$LATE sfxVol=-24 musicVol=-52|$HOME_AGAIN --tap ChangeTabs(config)@0.4 --seconds 2"
    "credits|$LATE|$HOME_AGAIN --tap ChangeTabs(config)@0.4 --tap OpenCredits@1.2 --seconds 2"
    "privacy|$LATE|$HOME_AGAIN --tap ChangeTabs(config)@0.4 --tap PolityTab@1.2 --seconds 2"
    "achievement-popup|$LATE then coinsCollected=2e21|$HOME_AGAIN --seconds 1"
    "nights|$LATE|$HOME_AGAIN --tap ChangeTabs(events)@0.4 --seconds 2"
    "offline-popup|$LATE|--clock-ahead 7200 --seconds 1.5"
    "daily-reward|$LATE|$HOME_AGAIN --tap OnOpenButtonClick@0.4 --seconds 1.5"
    "daily-reward-ready|$LATE s.Reward_Claim_Datetime=\"2026-01-01T00:00:00.0000000Z\"|$HOME_AGAIN --tap OnOpenButtonClick@0.4 --seconds 1.5"
    "diary|$LATE|$HOME_AGAIN --tap ChangeTabs(diary)@0.4 --seconds 2"
    "achievements|$LATE|$HOME_AGAIN --tap ChangeTabs(achievement)@0.4 --seconds 2"
    "achievements-open|$LATE|$HOME_AGAIN --tap ChangeTabs(achievement)@0.4 --tap OpenCloseBook@1.3 --seconds 2.5"
    "friend-tips|$LATE|$HOME_AGAIN --tap MoveFriend@0.4 --seconds 1.5"
    "boss-lesson|$(echo $TUTORED) then questDamage=1 coinsCollected=2e6 achievCoins01=0|--seconds 1.5 --tap skipButton@1.5 --seconds 2.5"
    "boss-lesson-button|$(echo $TUTORED) then questDamage=1 coinsCollected=2e6 achievCoins01=0|--seconds 1.5 --tap skipButton@1.5 --tap bossTutorialBtn@2.5 --seconds 4"
    "boss-lesson-line|$(echo $TUTORED) then questDamage=1 coinsCollected=2e7 achievCoins01=0 tutorial_longfingersCheck=false|--seconds 1.5 --tap skipButton@1.5 --tap bossTutorialBtn@2.5 --tap ChangeTabs(boss)@3.5 --seconds 5"
    "lessons-last-words|$(echo $TUTORED) tutorial_awakeningCheck=false tutorial_awakeningCheck2=false|--tap ChangeTabs(awakening)@0.4 --tap skipButton@1.6 --tap skipButton@2.8 --tap ChangeTabs(main)@4 --seconds 5"
    "boss-screen|$LATE|$HOME_AGAIN --tap ChangeTabs(boss)@0.4 --seconds 2"
    "splash-art|$LATE|$HOME_AGAIN --tap ChangeTabs(boss)@0.4 --tap OpenSplashArt(dracula)@1.3 --seconds 2.2"
    "fight|$LATE|$HOME_AGAIN $FIGHT --seconds 4"
    "fight-numbers|$LATE chefIsBought=true deadTreeIsBought=true poisonIsBought=true|$HOME_AGAIN $FIGHT --tap draculaAttackButton@3 --tap draculaAttackButton@3.1 --tap draculaAttackButton@3.2 --tap draculaAttackButton@3.3 --tap draculaAttackButton@3.4 --seconds 3.5"
    "rate-popup|$LATE draculaIsAlive=false edwardHealth=1 chefIsBought=true|$HOME_AGAIN --tap ChangeTabs(boss)@0.4 --tap OpenSplashArt(edward)@1.3 --tap ReturnButton(edward)@2.2 --tap edwardAttackButton@3 --tap skipButton@7 --tap skipButton@8.5 --tap CloseTab(popupTab)@10 --seconds 12"
    "fight-shop|$LATE|$HOME_AGAIN $FIGHT --tap OpenUpgradeTab(shop)@3 --seconds 4"
    "fight-stats|$LATE|$HOME_AGAIN $FIGHT --tap OpenUpgradeTab(stats)@3 --seconds 4"
    "final-fight|$LATE $TO_REFLEX_BEATEN|$HOME_AGAIN --seconds 4"
    "underworld|$LATE|$HOME_AGAIN --tap ChangeTabs(under)@0.4 --seconds 2"
    "dark-world|$LATE|$HOME_AGAIN --tap ChangeTabs(under)@0.4 --tap ChangeTabs(darkWorld)@1.3 --seconds 2.5"
    "monster-world|$LATE|$HOME_AGAIN --tap ChangeTabs(under)@0.4 --tap ChangeTabs(monsterWorld)@1.3 --seconds 2.5"
    "skill-tree|$LATE|$HOME_AGAIN --tap ChangeTabs(prime)@0.4 --seconds 2"
    "monster-shop|$LATE|$HOME_AGAIN --tap ChangeTabs(monster)@0.4 --seconds 2"
    "monster-shop-cards|$LATE|$HOME_AGAIN --tap ChangeTabs(monster)@0.4 --tap OpenShop@1.3 --seconds 2.5"
    "arena|$LATE|$HOME_AGAIN $ARENA --seconds 2.5"
    "arena-shop|$LATE|$HOME_AGAIN $ARENA --tap ArenaTabs(shop)@2.3 --seconds 3"
    "arena-levels|$LATE|$HOME_AGAIN $ARENA --tap ArenaTabs(levels)@2.3 --seconds 3"
    "arena-bosses|$LATE|$HOME_AGAIN $ARENA --tap ArenaTabs(boss)@2.3 --seconds 3"
    "arena-items|$LATE|$HOME_AGAIN $ARENA --tap ArenaTabs(inventory)@2.3 --seconds 3"
    "arena-trophies|$LATE|$HOME_AGAIN $ARENA --tap ArenaTabs(history)@2.3 --seconds 3"
    "arena-run|$LATE|$HOME_AGAIN $ARENA --tap Fight()@2.3 --seconds 5"
    "arena-run-taps|$LATE|$HOME_AGAIN $ARENA --tap Fight()@2.3 --tap Attack()@4.5 --tap Attack()@4.6 --tap Attack()@4.7 --tap Attack()@4.8 --seconds 5"
    "arena-reward|$LATE|$HOME_AGAIN $ARENA --tap Fight()@2.3 --seconds 40"
    "arena-boss-fight|$LATE $TO_REFLEX_BEATEN friendIsAlive=false coinsCollected=2e90|$HOME_AGAIN $ARENA --tap ArenaTabs(boss)@2.3 --tap Fight(0)@3 --tap Attack()@4.6 --tap Attack()@4.7 --tap Attack()@4.8 --seconds 5"
)

# Makes a started game in $1 (the Friend named Ghost), as a player's first session leaves it.
start_game() {
    "$GAME" --headless --data-dir "$1" --tap AcepptPolity --tap Play --name Ghost --seconds 1 --quit >/dev/null 2>&1
}

# Plays a second to let what the edited record earns (achievements, chapters) happen and be saved,
# as it would have in the player's own play.
settle() {
    "$GAME" --headless --data-dir "$1" --tap OverlayCanvas/offlinePopup/card/ClosePopup@0.1 --seconds 1.5 --quit \
        >/dev/null 2>&1
}

shoot() {  # name edits args language suffix
    local name=$1 edits=$2 args=$3 language=$4 suffix=$5
    local dir="$WORK/$name-$suffix" before after
    rm -rf "$dir"
    mkdir -p "$dir"
    if [ "$edits" != fresh ]; then
        start_game "$dir" || return 1
        # Edits after "then" are made once the record has settled, for what must happen in the shot.
        before=${edits%% then *}
        after=$([[ $edits == *" then "* ]] && echo "${edits#* then }" || true)
        if [ -n "${before// }" ]; then
            # shellcheck disable=SC2086
            python3 scripts/edit_record.py "$dir" $before || return 1
            settle "$dir" || return 1
        fi
        # shellcheck disable=SC2086
        [ -z "${after// }" ] || python3 scripts/edit_record.py "$dir" $after || return 1
    fi
    python3 scripts/edit_record.py "$dir" "s.Language=\"$language\"" || return 1
    # shellcheck disable=SC2086
    if ! "$GAME" --headless --data-dir "$dir" --seed 7 $args --screenshot "$OUT/$name-$suffix.png" \
        >"$dir.log" 2>&1; then
        echo "gallery: $name-$suffix failed:" >&2
        tail -5 "$dir.log" >&2
        return 1
    fi
    grep -i "not pressed\|not scrolled\|cannot\|no node\|no scroll\|unknown" "$dir.log" |
        sed "s/^/gallery: $name-$suffix: /" >&2 || true
}

failed=0
for row in "${SHOTS[@]}"; do
    IFS='|' read -r name edits args <<<"$row"
    if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
    shoot "$name" "$edits" "$args" English en || failed=1
    shoot "$name" "$edits" "$args" Portuguese pt || failed=1
    echo "gallery: $name"
done
exit $failed
