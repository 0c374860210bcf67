#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "tests/richtext/editing/editing_driver.h"

namespace {

TEST(RandomEditingTest, EveryStepKeepsTheDocumentAndItsPositionsSound) {
  // Fixed seeds: the same runs every time.
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(400);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    const std::string fault = RunRandomEditing(bytes);
    ASSERT_EQ(fault, "") << "seed " << seed;
  }
}

}  // namespace
