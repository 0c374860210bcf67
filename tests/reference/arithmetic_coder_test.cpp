#include "reference/arithmetic_coder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "reference/compress_error.h"
#include "reference/static_models.h"

namespace {

struct TModelCase {
  const char* Name;
  TModelRoutine Model;
  std::uint8_t Symbols;  // symbols 0 .. Symbols - 1 can be coded
};

const TModelCase kModels[] = {
    {"pointer types", PointerTypeModel, 13},
    {"word numbers", WordNumberModel, 28},
    {"counts", CountModel, 129},
    {"index words", IndexWordModel, 44},
};

std::vector<std::uint8_t> RandomSymbols(std::mt19937& random, std::uint8_t symbols, std::size_t count) {
  std::uniform_int_distribution<int> pick(0, symbols - 1);
  std::vector<std::uint8_t> text(count);
  for (auto& s : text) s = static_cast<std::uint8_t>(pick(random));
  return text;
}

// Codes `first` and then `second` (each with its first symbol only a context) as one stream.
std::vector<std::uint8_t> EncodeTwo(const std::vector<std::uint8_t>& first, TModelRoutine firstModel,
                                    const std::vector<std::uint8_t>& second, TModelRoutine secondModel,
                                    TEncoderState& state) {
  std::vector<std::uint8_t> code((first.size() + second.size()) * 3 + 8, 0);
  state.Model = firstModel;
  std::size_t position = EncodeSymbols(first, code, 0, state);
  if (!second.empty()) {
    state.Model = secondModel;
    position = EncodeSymbols(second, code, position, state);
  }
  position = FlushEncoder(code, position, state);
  code.resize(position + 1);
  return code;
}

std::vector<std::uint8_t> Decode(const std::vector<std::uint8_t>& code, TModelRoutine model,
                                 std::size_t count, std::uint8_t context, TDecoderState& state) {
  std::vector<std::uint8_t> output(count + 1);
  output[0] = context;
  state.Model = model;
  state.OutputEnd = count;
  const std::size_t last = DecodeSymbols(code, output, state);
  return std::vector<std::uint8_t>(output.begin() + 1,
                                   output.begin() + 1 + static_cast<std::ptrdiff_t>(last));
}

TEST(ArithmeticCoder, RandomStringsComeBackWithEveryModel) {
  std::mt19937 random(7);
  for (const TModelCase& m : kModels) {
    SCOPED_TRACE(m.Name);
    for (int round = 0; round < 300; ++round) {
      const auto text = RandomSymbols(random, m.Symbols, 2 + random() % 300);
      TEncoderState encoder;
      const auto code = EncodeTwo(text, m.Model, {}, nullptr, encoder);
      EXPECT_EQ(code.size(), EncodedLength(text, m.Model));
      // A code whose last bit ends a byte carries one more byte, which holds no bits.
      if (encoder.BitMask == 0x80) {
        EXPECT_EQ(code.back(), 0);
      }
      TDecoderState decoder;
      const auto decoded = Decode(code, m.Model, text.size() - 1, text[0], decoder);
      ASSERT_EQ(decoded, std::vector<std::uint8_t>(text.begin() + 1, text.end())) << "round " << round;
    }
  }
}

TEST(ArithmeticCoder, StreamSplitOverTwoModelsComesBack) {
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    const auto types = RandomSymbols(random, 12, 2 + random() % 40);
    const auto numbers = RandomSymbols(random, 28, 2 + random() % 80);
    TEncoderState encoder;
    const auto code = EncodeTwo(types, PointerTypeModel, numbers, WordNumberModel, encoder);
    TDecoderState decoder;
    const auto first = Decode(code, PointerTypeModel, types.size() - 1, types[0], decoder);
    const auto second = Decode(code, WordNumberModel, numbers.size() - 1, numbers[0], decoder);
    ASSERT_EQ(first, std::vector<std::uint8_t>(types.begin() + 1, types.end()));
    ASSERT_EQ(second, std::vector<std::uint8_t>(numbers.begin() + 1, numbers.end()));
  }
}

TEST(ArithmeticCoder, BytesAfterTheCodeDoNotChangeTheSymbols) {
  std::mt19937 random(3);
  for (int round = 0; round < 200; ++round) {
    auto text = RandomSymbols(random, 44, 2 + random() % 30);
    text.push_back(0);  // the stop symbol of index words
    TEncoderState encoder;
    auto code = EncodeTwo(text, IndexWordModel, {}, nullptr, encoder);
    const std::vector<std::uint8_t> plain(text.begin() + 1, text.end() - 1);
    for (int tail = 0; tail < 6; ++tail) code.push_back(static_cast<std::uint8_t>(random()));
    TSymbols decoded;
    ASSERT_TRUE(DecodeString(code, 0, text[0], IndexWordModel, decoded));
    // Symbol 0 may occur inside the random text, which then ends early the same way.
    const auto end = std::find(plain.begin(), plain.end(), 0);
    ASSERT_EQ(decoded, std::vector<std::uint8_t>(plain.begin(), end));
  }
}

TEST(ArithmeticCoder, RefusesWhatItCannotCode) {
  TEncoderState state;
  state.Model = CountModel;
  std::vector<std::uint8_t> code(16, 0);
  try {
    EncodeSymbols({}, code, 0, state);
    FAIL() << "an empty text was coded";
  } catch (const ECompressError& e) {
    EXPECT_STREQ(e.what(), "");
  }
  const std::vector<std::uint8_t> outside{0, 129};
  EXPECT_THROW(EncodeSymbols(outside, code, 0, state), ECompressError);
  const std::vector<std::uint8_t> longText(200, 128);
  std::vector<std::uint8_t> tiny(2, 0);
  TEncoderState fresh;
  fresh.Model = CountModel;
  EXPECT_THROW(EncodeSymbols(longText, tiny, 0, fresh), ECompressError);
}

TEST(ArithmeticCoder, DecodingGarbageStaysInsideItsBuffers) {
  std::mt19937 random(5);
  for (int round = 0; round < 500; ++round) {
    std::vector<std::uint8_t> input(random() % 12);
    for (auto& b : input) b = static_cast<std::uint8_t>(random());
    std::vector<std::uint8_t> output(1 + random() % 40, 0xEE);
    TDecoderState state;
    state.Model = round % 2 ? CountModel : IndexWordModel;
    const std::size_t last = DecodeSymbols(input, output, state);
    ASSERT_LT(last, output.size());
    if (!state.Stopped && output.size() > 1) {
      EXPECT_EQ(last, output.size() - 1);
    }
  }
}

}  // namespace
