// The statistics of the chart page. Each reads the draw file once, leaves its result in
// state.chart (Series2) and the fields its rule names (aktDatum, dfb, Zahl, ...).
#pragma once

#include "model/MainState.h"

namespace tessaro {

Status SpeedButton2Click(MainState& state); ///< number frequency
Status Button5Click(MainState& state);      ///< overdue numbers
Status Button2Click(MainState& state);      ///< pairs
Status Button3Click(MainState& state);      ///< triples
Status Button4Click(MainState& state);      ///< quadruples
Status SpeedButton9Click(MainState& state); ///< cross sums
Status Button9Click(MainState& state);      ///< primes per draw
Status Button10Click(MainState& state);     ///< odd numbers per draw
Status Button11Click(MainState& state);     ///< even numbers per draw
Status Button8Click(MainState& state);      ///< Superzahl overdue digits
void Button6Click(MainState& state);        ///< distribution of the sheet's numbers

/// Count of primes among six numbers (primes up to 49).
int primzahlen(const std::array<int, 6>& numbers);
bool isPrime(int n);

} // namespace tessaro
