#pragma once
// The player record fields each prestige rewrites, in order. What a reset keeps is everything
// not listed: the bravery reset keeps lifetime sanity, the bravery upgrades, shadows, souls,
// skills, the bosses and the later chapters; the awakening keeps the bravery points, shadows,
// souls, skills, achievements, the story and the side worlds.
#include "progression/record_rewrite.hpp"

const RecordRewrite& BraveryResetFields();
const RecordRewrite& AwakeningResetFields();
