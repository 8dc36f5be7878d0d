#pragma once
// Buying as many levels as a balance affords of an upgrade priced geometrically: the level
// bought at level k costs b × r^k, so n levels from level k cost b × r^k × (r^n − 1) ÷ (r − 1).
// Callers pass r > 1 and b > 0; the balance and the level are read and written in place, and
// sounds, saving and the upgrade's effect are the caller's.
#include <optional>

#include "engine/huge_number.hpp"
#include "engine/widgets.hpp"

struct Methods {
    // The price of n levels bought from level k.
    static HugeNumber SeriesPrice(HugeNumber b, HugeNumber r, int k, int n);
    static double SeriesPrice(double b, double r, int k, int n);

    // The largest n whose series price from level k is at most c. The logarithm gives the first
    // guess; the guess is then checked against the very price a buy would take, so rounding can
    // neither leave an affordable level unbought nor ask for one level too many. Never lets the
    // level pass the largest int.
    static int AffordableCount(HugeNumber c, HugeNumber b, HugeNumber r, int k);
    static int AffordableCount(double c, double b, double r, int k);

    // AffordableCount for c with the balances that afford the same count: every balance in
    // [low, high) does (an unset end is open), so a screen that shows the count works it out
    // again only once the balance leaves the span.
    struct AffordableSpan {
        int count = 0;
        std::optional<HugeNumber> low, high;
        bool Holds(const HugeNumber& c) const { return (!low || *low <= c) && (!high || c < *high); }
    };
    static AffordableSpan AffordableCountSpan(HugeNumber c, HugeNumber b, HugeNumber r, int k);

    // Buys the affordable count: k grows by it, c pays its series price.
    static void BuyMax(HugeNumber& c, HugeNumber b, HugeNumber r, int& k);
    static void BuyMax(double& c, double b, double r, int& k);
    // The same, never carrying k past limit; a level already at or past the limit buys nothing.
    static void BuyMaxLimit(HugeNumber& c, HugeNumber b, HugeNumber r, int& k, int limit);
    static void BuyMaxLimit(double& c, double b, double r, int& k, int limit);

    // Shows a canvas group (opaque, interactable, catching the pointer) or hides it (transparent,
    // neither interactable nor catching the pointer).
    static void CanvasGroupChanger(bool isTrue, engine::CanvasGroup& group) {
        group.alpha = isTrue ? 1.0f : 0.0f;
        group.interactable = isTrue;
        group.blocksRaycasts = isTrue;
    }
};
