#pragma once

#include <memory>
#include <string>

#include "bench_speller.h"

// Our spelling component over the American.adm of `folder`, as a program uses it: the word test of
// the check loop and the suggestion list of the spelling dialog.
std::unique_ptr<TBenchSpeller> MakeKestoSpeller(const std::string& folder);

// The time CheckString takes over `text`, every stop answered with Ignore.
TLoopTime KestoCheckLoopTime(const std::string& folder, const std::string& text);
