#pragma once

#include <string>
#include <utility>
#include <vector>

#include "misspellings.h"
#include "result_pipe.h"

// Prints the figures side by side. A corpus word counts as correctly spelled when Aspell or Hunspell
// accepts it; a misspelling counts when both reject it and both accept the word it was made from.
// `base` is the peak memory of a measuring process that loads no checker.
void PrintTable(std::size_t tokenCount, const std::vector<std::string>& distinct,
                const std::vector<TMisspelling>& misspellings, const TResult& base,
                const std::vector<std::pair<std::string, TResult>>& results);
