#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "tests/richtext/editing/editing_driver.h"

namespace {

TEST(RandomEditingTest, EveryStepKeepsTheDocumentAndItsPositionsSound) {
  // Fixed seeds: the same runs every time. 722 and 1299 delete ranges that end at a table's last
  // cell; 200399 and 207698 undo a snapshot of a text that ends with a table together with a
  // change on a later page; 212243 deletes whole rows from a table that goes on after them; 207950
  // and 214369 delete one byte of a double-byte pair, the other byte staying behind; 200046 presses
  // Right where a word move left the cursor after a line break; 203472 and 210583 number a paragraph
  // again, by undo, after a text brought back by a height-limited box or by an undo snapshot had no
  // numbered paragraph; 205735 and 216116 delete a selection that starts between the two bytes of a
  // pair and joins the first byte to the next paragraph's text; 216699 types after a line break at a
  // line record's end, before protected text that refuses the last key.
  std::vector<std::uint32_t> seeds(300);
  std::iota(seeds.begin(), seeds.end(), 1U);
  seeds.insert(seeds.end(), {722, 1299, 200399, 207698, 212243, 207950, 214369, 200046, 203472, 210583,
                             205735, 216116, 216699});
  for (const std::uint32_t seed : seeds) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(400);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    const std::string fault = RunRandomEditing(bytes);
    ASSERT_EQ(fault, "") << "seed " << seed;
  }
}

}  // namespace
