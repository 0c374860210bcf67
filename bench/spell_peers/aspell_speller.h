#pragma once

#include <memory>

#include "bench_speller.h"

// Aspell through its C library, with the en_US dictionary of Debian's aspell-en.
std::unique_ptr<TBenchSpeller> MakeAspellSpeller();
