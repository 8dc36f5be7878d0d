#pragma once
// The shared look: dark, quiet horror. Near-black grounds, muted reds and purples, pale text;
// the display face for titles and the clear sans for numbers.
#include "engine/math.hpp"

namespace theme {

inline constexpr engine::Color kNight{0.035f, 0.03f, 0.045f, 1};        // the screens' ground
inline constexpr engine::Color kRoom{0.07f, 0.055f, 0.08f, 1};          // the boy's room
inline constexpr engine::Color kPanel{0.1f, 0.075f, 0.11f, 0.94f};      // bars and cards
inline constexpr engine::Color kPanelEdge{0.3f, 0.16f, 0.22f, 1};
inline constexpr engine::Color kButton{0.17f, 0.09f, 0.13f, 1};
inline constexpr engine::Color kButtonPressed{0.3f, 0.12f, 0.17f, 1};
inline constexpr engine::Color kBloodRed{0.62f, 0.2f, 0.23f, 1};        // sanity, danger
inline constexpr engine::Color kDusk{0.46f, 0.34f, 0.6f, 1};            // per second, the Friend
inline constexpr engine::Color kPaleText{0.88f, 0.85f, 0.8f, 1};
inline constexpr engine::Color kDimText{0.58f, 0.54f, 0.56f, 1};
inline constexpr engine::Color kCandle{0.9f, 0.72f, 0.45f, 1};          // warm accents
inline constexpr engine::Color kVeil{0, 0, 0, 0.55f};                   // the vignette

inline constexpr float kTitleSize = 84;
inline constexpr float kValueSize = 64;
inline constexpr float kTextSize = 44;
inline constexpr float kSmallSize = 34;
inline constexpr float kPopupSize = 58;
inline constexpr float kIconSize = 72;

inline constexpr float kHeaderHeight = 230;
// The top of every screen is left to the achievement popup: no screen puts a text or a button
// above this line.
inline constexpr float kPopupBand = 88;
inline constexpr float kNavHeight = 420;
inline constexpr float kCorner = 22;

}  // namespace theme
