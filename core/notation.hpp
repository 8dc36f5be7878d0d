#pragma once
// The game's one number formatter: the Notation service and the free functions under it. Up to
// and including a million a number is written in full with the caller's fixed-point format ("F0"
// to "F4"), and negative numbers always are; above, a mantissa with two decimals followed by the
// suffix of its power of a thousand ("1.50M"); from 1e150 the localised word for the key
// "infinity". No digit grouping. The free functions write a point as decimal separator, for logs
// and files; the Notation service writes the one of the language shown ("1,50M" in Portuguese).
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/huge_number.hpp"

namespace engine {
class Localization;
}

// Entry i is the suffix from 10^(6+3i) up to 10^(9+3i). Only the first 48 can be reached: a
// HugeNumber turns into the infinity word at 1e150, and no finite float passes entry 10.
inline constexpr std::array<std::string_view, 140> kNumberScale = {
    "M", "B", "T", "Qa", "Qi", "Sx", "Sp", "Oc", "No", "Dc", "UnDc", "DuDc", "TdDc", "QaDc", "QiDc",
    "SxDc", "SpDc", "OcDc", "NoDc", "Vg", "UvG", "DvG", "TvG", "QaVg", "QiVg", "SxVg", "SpVg",
    "OcVg", "NoVg", "Tg", "Utg", "Dtg", "Ttg", "Qatg", "Qitg", "Sxtg", "Sptg", "Octg", "Notg",
    "Qag", "Uqag", "Dqag", "Tqag", "Qaqag", "Qiqag", "Sxqag", "Spqag", "Ocqag", "Noqag", "Cg",
    "Ucg", "Dcg", "Tcg", "Qacg", "Qicg", "Sxcg", "Spcg", "Occg", "Nocg", "Mil", "Des", "Cen", "Mil",
    "DeM", "CeM", "MilM", "DeB", "CeB", "MilB", "DeT", "CeT", "MilT", "DeQa", "CeQa", "MilQi",
    "DeSx", "CeSx", "MilSp", "DeOc", "CeOc", "MilNo", "Vi", "UVi", "DVi", "TVi", "QaVi", "QiVi",
    "SxVi", "SpVi", "OcVi", "NoVi", "TGi", "UTGi", "DTGi", "TTGi", "QaTGi", "QiTGi", "SxTGi",
    "SpTGi", "OcTGi", "NoTGi", "QaGi", "UQaGi", "DQaGi", "TQaGi", "QaQaGi", "QiQaGi", "SxQaGi",
    "SpQaGi", "OcQaGi", "NoQaGi", "QaTi", "UQaTi", "DQaTi", "TQaTi", "QaQaTi", "QiQaTi", "SxQaTi",
    "SpQaTi", "OcQaTi", "NoQaTi", "QaQaQa", "UQaQaQa", "DQaQaQa", "TQaQaQa", "QaQaQaQa", "QiQaQaQa",
    "SxQaQaQa", "SpQaQaQa", "OcQaQaQa", "NoQaQaQa", "QiQaGi", "UQiQaGi", "DQiQaGi", "TQiQaGi",
    "QaQiQaGi", "QiQiQaGi", "SxQiQaGi", "SpQiQaGi", "OcQiQaGi",
};

// Returns the current language's text for a localisation key.
using LocalizedText = std::function<std::string(std::string_view key)>;

std::string FormatNotation(const HugeNumber& x, std::string_view format, const LocalizedText& localized);
// The same rule in single precision: the mantissa is divided out as a float.
std::string FormatNotation(float x, std::string_view format, const LocalizedText& localized);

// The formatter in the current language, provided to the scene so any component formats a
// number without the driver: scene().Get<Notation>().Format(x, "F0"). Its decimal separator is
// the shown language's text for the key "decimalSeparator" (a point when the key is missing).
class Notation {
public:
    explicit Notation(const engine::Localization& localization) : localization_(localization) {}
    std::string Format(const HugeNumber& x, std::string_view format) const;
    std::string Format(float x, std::string_view format) const;
    // A small plain value to the digits its type holds, without trailing zeros: "2", "0.5"
    // ("0,5"); 3 * 0.2 reads "0.6" and 0.1f "0.1".
    std::string Plain(double x) const;
    std::string Plain(float x) const;
    // A number's text written with a decimal point ("12.5/40"), in the shown language's separator.
    std::string Localize(std::string text) const;

private:
    const engine::Localization& localization_;
    // The separator, read again only when the language changes.
    mutable std::string separatorLanguage_;
    mutable char separator_ = '.';
};
