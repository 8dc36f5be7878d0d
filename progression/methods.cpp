#include "progression/methods.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// One arithmetic, two number types: the first guess and the check around it.
template <class Number>
struct Series {
    static Number Pow(Number x, int n) {
        if constexpr (std::is_same_v<Number, double>) return std::pow(x, n);
        else return HugeNumber::Pow(x, n);
    }
    static double LogBase(Number x, Number base) {
        if constexpr (std::is_same_v<Number, double>) return std::log(x) / std::log(base);
        else return HugeNumber::Log(x, base);
    }

    // n levels from the level whose growth so far is rk = r^k.
    static Number Sum(Number b, Number r, Number rk, int n) { return rk * (Pow(r, n) - Number(1)) / (r - Number(1)) * b; }
    static Number Price(Number b, Number r, int k, int n) { return n <= 0 ? Number(0) : Sum(b, r, Pow(r, k), n); }

    static int Affordable(Number c, Number b, Number r, int k) {
        const int room = INT_MAX - std::max(k, 0);
        const Number rk = Pow(r, k);
        // The one level's price as the buy takes it: b * rk itself may round a unit the other way.
        if (!(c >= Sum(b, r, rk, 1)) || room <= 0) return 0;
        const Number q = c * (r - Number(1)) / (b * rk) + Number(1);
        const double guess = std::floor(LogBase(q, r));
        int n = guess >= room ? room : std::max(1, static_cast<int>(guess));
        // The guess is off by at most a level or two, either way; the check is the price a buy takes.
        while (n > 1 && Sum(b, r, rk, n) > c) --n;
        for (int step = 0; step < 3 && n < room && Sum(b, r, rk, n + 1) <= c; ++step) ++n;
        return n;
    }

    static void Buy(Number& c, Number b, Number r, int& k, int n) {
        if (n <= 0) return;
        const Number total = Price(b, r, k, n);
        if (!(c >= total)) return;
        c = c - total;
        k += n;
    }
};

int Limited(int n, int k, int limit) { return std::min(n, std::max(0, limit - k)); }

}  // namespace

HugeNumber Methods::SeriesPrice(HugeNumber b, HugeNumber r, int k, int n) { return Series<HugeNumber>::Price(b, r, k, n); }
double Methods::SeriesPrice(double b, double r, int k, int n) { return Series<double>::Price(b, r, k, n); }

int Methods::AffordableCount(HugeNumber c, HugeNumber b, HugeNumber r, int k) {
    return Series<HugeNumber>::Affordable(c, b, r, k);
}
int Methods::AffordableCount(double c, double b, double r, int k) { return Series<double>::Affordable(c, b, r, k); }

// n levels are affordable from the price of n (the check of Affordable, which takes the first
// level's price as the buy does) up to the price of one more.
Methods::AffordableSpan Methods::AffordableCountSpan(HugeNumber c, HugeNumber b, HugeNumber r, int k) {
    using S = Series<HugeNumber>;
    AffordableSpan span{S::Affordable(c, b, r, k), std::nullopt, std::nullopt};
    if (INT_MAX - std::max(k, 0) <= 0) return span;  // no room: none at any balance
    const HugeNumber rk = S::Pow(r, k);
    if (span.count > 0) span.low = S::Sum(b, r, rk, span.count);
    if (span.count < INT_MAX - std::max(k, 0)) span.high = S::Sum(b, r, rk, span.count + 1);
    // A count that the check's few steps could not settle is worked out again at the next balance.
    if (!span.Holds(c)) span.low = span.high = c;
    return span;
}

void Methods::BuyMax(HugeNumber& c, HugeNumber b, HugeNumber r, int& k) {
    Series<HugeNumber>::Buy(c, b, r, k, AffordableCount(c, b, r, k));
}
void Methods::BuyMax(double& c, double b, double r, int& k) { Series<double>::Buy(c, b, r, k, AffordableCount(c, b, r, k)); }

void Methods::BuyMaxLimit(HugeNumber& c, HugeNumber b, HugeNumber r, int& k, int limit) {
    Series<HugeNumber>::Buy(c, b, r, k, Limited(AffordableCount(c, b, r, k), k, limit));
}
void Methods::BuyMaxLimit(double& c, double b, double r, int& k, int limit) {
    Series<double>::Buy(c, b, r, k, Limited(AffordableCount(c, b, r, k), k, limit));
}
