#pragma once
// The second player record's fields, in the order of its file "/SaveFile". Entry:
// X(type, name, value of a new record). `UpdatesData` (the record in the file) and the live
// fields of `SaveSystem` are both declared from this list.
//
// All of it is saved. The comment over each group states its lifetime: the bravery reset keeps
// the whole record, the awakening only revives the ten arena bosses, and a new game (the reset
// key, Clear) gives every field its new-record value.
#include "engine/huge_number.hpp"

// clang-format off
#define HI_UPDATES_DATA_FIELDS(X) \
    /* Arena tap damage, stored at the start of each arena run. Reset by a new game only */ \
    X(HugeNumber, mythicalDreadlingDamage, 0.0) \
    /* Arena rank, 0 to 39, from the blood points. Reset by a new game only */ \
    X(int, rank, 0) \
    /* Arena points (spent on items, item levels, monster levels); blood points (never spent; they \
       set the rank). Reset by a new game only */ \
    X(HugeNumber, arenaPoints, 0.0) \
    X(HugeNumber, bloodPoints, 0.0) \
    /* The rating prompt was answered (rate now or no thanks); no more rating prompts after boss \
       deaths. Reset by a new game only */ \
    X(bool, noThanksRateUs, false) \
    /* The Monster World tap offer runs; its timer in seconds. Reset by a new game only */ \
    X(bool, isClickPowerAd, false) \
    X(float, clickPowerAdCooldown, 0.0f) \
    /* The boss-damage offer (boss tap damage x1.25) runs until the next boss death or lost fight. \
       Reset by a new game only */ \
    X(bool, isDreadlingDamageAd, false) \
    /* Arena auto-tap switched on. Reset by a new game only */ \
    X(bool, isAuto, false) \
    /* Count owned of each of the 36 arena items, in item index order 0 to 35. Reset by a new game only */ \
    X(int, woodSword, 0) \
    X(int, antiDreadlingSword, 0) \
    X(int, ancestralSword, 0) \
    X(int, flamingSword, 0) \
    X(int, lostGrimoire, 0) \
    X(int, scythe, 0) \
    X(int, banishedNecklace, 0) \
    X(int, orb, 0) \
    X(int, longfingersHand, 0) \
    X(int, crow, 0) \
    X(int, staff, 0) \
    X(int, cloak, 0) \
    X(int, eternityMask, 0) \
    X(int, fateClock, 0) \
    X(int, dollHead, 0) \
    X(int, evilPumpkin, 0) \
    X(int, hydraTooth, 0) \
    X(int, swordOfDisorder, 0) \
    X(int, silenceMask, 0) \
    X(int, mirror, 0) \
    X(int, thunderSword, 0) \
    X(int, lightSword, 0) \
    X(int, feather, 0) \
    X(int, stone, 0) \
    X(int, robe, 0) \
    X(int, ring, 0) \
    X(int, dagger, 0) \
    X(int, horrorTales, 0) \
    X(int, axe, 0) \
    X(int, sickle, 0) \
    X(int, knife, 0) \
    X(int, dreadlingsPotion, 0) \
    X(int, chain, 0) \
    X(int, candle, 0) \
    X(int, arrow, 0) \
    X(int, boot, 0) \
    /* Level of each arena item, same order. Reset by a new game only */ \
    X(int, woodSwordLevel, 0) \
    X(int, antiDreadlingSwordLevel, 0) \
    X(int, ancestralSwordLevel, 0) \
    X(int, flamingSwordLevel, 0) \
    X(int, lostGrimoireLevel, 0) \
    X(int, scytheLevel, 0) \
    X(int, banishedNecklaceLevel, 0) \
    X(int, orbLevel, 0) \
    X(int, longfingersHandLevel, 0) \
    X(int, crowLevel, 0) \
    X(int, staffLevel, 0) \
    X(int, cloakLevel, 0) \
    X(int, eternityMaskLevel, 0) \
    X(int, fateClockLevel, 0) \
    X(int, dollHeadLevel, 0) \
    X(int, evilPumpkinLevel, 0) \
    X(int, hydraToothLevel, 0) \
    X(int, swordOfDisorderLevel, 0) \
    X(int, silenceMaskLevel, 0) \
    X(int, mirrorLevel, 0) \
    X(int, thunderSwordLevel, 0) \
    X(int, lightSwordLevel, 0) \
    X(int, featherLevel, 0) \
    X(int, stoneLevel, 0) \
    X(int, robeLevel, 0) \
    X(int, ringLevel, 0) \
    X(int, daggerLevel, 0) \
    X(int, horrorTalesLevel, 0) \
    X(int, axeLevel, 0) \
    X(int, sickleLevel, 0) \
    X(int, knifeLevel, 0) \
    X(int, dreadlingsPotionLevel, 0) \
    X(int, chainLevel, 0) \
    X(int, candleLevel, 0) \
    X(int, arrowLevel, 0) \
    X(int, bootLevel, 0) \
    /* The arena trophy of each main boss, Longfingers to Reflex, is owned; it multiplies arena \
       damage. Reset by a new game only */ \
    X(bool, longfingersBoost, false) \
    X(bool, scarecrowBoost, false) \
    X(bool, morganaBoost, false) \
    X(bool, draculaBoost, false) \
    X(bool, edwardBoost, false) \
    X(bool, fateBoost, false) \
    X(bool, sabrinaBoost, false) \
    X(bool, meowBoost, false) \
    X(bool, hydraBoost, false) \
    X(bool, hellknightBoost, false) \
    X(bool, silenceBoost, false) \
    X(bool, reflexBoost, false) \
    /* Level of each of the twelve arena monsters. Reset by a new game only */ \
    X(int, saciLevel, 0) \
    X(int, ghostLevel, 0) \
    X(int, bagHeadLevel, 0) \
    X(int, LordOfDreadlingLevel, 0) \
    X(int, rulerLevel, 0) \
    X(int, kushisakeLevel, 0) \
    X(int, drPlagueLevel, 0) \
    X(int, alchemistLevel, 0) \
    X(int, oniLevel, 0) \
    X(int, drekavacLevel, 0) \
    X(int, krakenLevel, 0) \
    X(int, mulelevel, 0) \
    /* Each of the ten arena bosses not yet defeated. Reset by: awakening, new game */ \
    X(bool, saciIsAlive, true) \
    X(bool, bagHeadIsAlive, true) \
    X(bool, rulerIsAlive, true) \
    X(bool, kushisakeIsAlive, true) \
    X(bool, drPlagueIsAlive, true) \
    X(bool, alchemistIsAlive, true) \
    X(bool, oniIsAlive, true) \
    X(bool, drekavacIsAlive, true) \
    X(bool, krakenIsAlive, true) \
    X(bool, muleIsAlive, true) \
    /* Achievement of defeating each arena boss: 0 not earned, 1 earned. Reset by a new game only */ \
    X(int, achievSaci, 0) \
    X(int, achievBagHead, 0) \
    X(int, achievRuler, 0) \
    X(int, achievKushisake, 0) \
    X(int, achievDoctor, 0) \
    X(int, achievAlchemist, 0) \
    X(int, achievOni, 0) \
    X(int, achievDrekavac, 0) \
    X(int, achievKraken, 0) \
    X(int, achievMule, 0) \
    /* The Friend's arena introduction was shown. Reset by a new game only */ \
    X(bool, tutorialArena01, false)
// clang-format on
