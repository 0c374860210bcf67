#include "spell/edit_distance.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr std::size_t kMaxCompared = 254;

using TRow = std::array<std::int32_t, kMaxCompared + 1>;

std::int32_t Levenshtein(std::string_view a, std::string_view b) {
  TRow prior;
  TRow row;
  std::iota(prior.begin(), prior.begin() + b.size() + 1, 0);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = static_cast<std::int32_t>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      row[j] = a[i - 1] == b[j - 1] ? prior[j - 1] : 1 + std::min({prior[j], row[j - 1], prior[j - 1]});
    }
    std::swap(prior, row);
  }
  return prior[b.size()];
}

}  // namespace

std::int32_t EditDistance(std::string_view A, std::string_view B) {
  if (A.size() > kMaxCompared || B.size() > kMaxCompared) {
    return static_cast<std::int32_t>(std::max(A.size(), B.size()));
  }
  std::int32_t d = Levenshtein(A, B);
  // Each exchange of neighbours was counted as two edits; count it once. The floor of 1 keeps
  // words like "abab" and "baba" (two exchanges, distance 2) from coming out equal.
  const std::size_t common = std::min(A.size(), B.size());
  for (std::size_t i = 1; i < common && d > 1; ++i) {
    if (A[i] == B[i - 1] && A[i - 1] == B[i] && A[i] != A[i - 1]) {
      --d;
      ++i;
    }
  }
  return d;
}
