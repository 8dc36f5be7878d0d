#pragma once
// The dark horror palette that sprite tints, the clear colour and the built-in widget looks use.
#include "engine/math.hpp"

namespace engine::palette {

constexpr Color kNearBlack{0.055f, 0.043f, 0.063f, 1};   // backgrounds
constexpr Color kAsh{0.16f, 0.14f, 0.17f, 1};            // tracks, empty bars
constexpr Color kBlood{0.48f, 0.12f, 0.13f, 1};          // deep red
constexpr Color kRust{0.64f, 0.23f, 0.23f, 1};           // muted red
constexpr Color kBruise{0.29f, 0.16f, 0.37f, 1};         // deep purple
constexpr Color kLilac{0.53f, 0.40f, 0.62f, 1};          // muted purple
constexpr Color kBone{0.81f, 0.78f, 0.69f, 1};           // skulls, candles' wax
constexpr Color kPale{0.90f, 0.86f, 0.81f, 1};           // text, ghosts
constexpr Color kMoss{0.37f, 0.48f, 0.32f, 1};           // sickly green
constexpr Color kEmber{0.85f, 0.64f, 0.25f, 1};          // candle flames, coins
constexpr Color kPlaceholder{1, 0, 1, 1};                // an unknown sprite, meant to be seen

}  // namespace engine::palette
