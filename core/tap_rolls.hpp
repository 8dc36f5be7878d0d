#pragma once
// The two rolls of a tap. Each draws D, a whole number from 1 to 999, from a freshly seeded
// generator; a roll hits when D > 1000 − points, so 1 point or fewer never hits, each point
// above 1 adds 1 chance in 999, and 1000 points or more always hit.
class PlayerData;

inline constexpr int kRollLowest = 1;
inline constexpr int kRollEnd = 1000;  // exclusive

// What each chance point above the first adds to a roll's odds.
inline constexpr double kChancePerPoint = 1.0 / (kRollEnd - kRollLowest);

inline bool RollHits(int draw, int points) { return draw > kRollEnd - points; }

// The critical chance points: the upgrade, the blessing skill and the five monster-shop cards.
int CriticalChancePoints(const PlayerData& d);
// A critical tap pays this many tap values on top of the tap (150, plus 3 per bravery level).
int CriticalMultiplier(const PlayerData& d);
