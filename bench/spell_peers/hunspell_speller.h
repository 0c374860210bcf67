#pragma once

#include <memory>

#include "bench_speller.h"

// Hunspell through its C library, with the en_US dictionary of Debian's hunspell-en-us.
std::unique_ptr<TBenchSpeller> MakeHunspellSpeller();
