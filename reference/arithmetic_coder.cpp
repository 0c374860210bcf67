#include "reference/arithmetic_coder.h"

#include "reference/compress_error.h"

namespace {

constexpr std::uint32_t kHalf = 0x80000000u;
constexpr std::uint32_t kQuarter = 0x40000000u;
constexpr std::uint32_t kThreeQuarters = 0xC0000000u;

constexpr const char* kEmptyTextMessage = "";
constexpr const char* kNoSpanMessage = "Symbol has no span in its model";
constexpr const char* kOutputFullMessage = "Code does not fit its buffer";

// Appends bits most significant first at the state's bit mask.
class TBitWriter {
 public:
  TBitWriter(std::span<std::uint8_t> output, std::size_t position, TEncoderState& state)
      : Output_(output), Position_(position), State_(state) {}

  void Put(bool bit) {
    if (!Output_.empty()) {
      if (Position_ >= Output_.size()) throw ECompressError(kOutputFullMessage);
      if (bit) Output_[Position_] |= State_.BitMask;
    }
    State_.BitMask >>= 1;
    if (State_.BitMask == 0) {
      State_.BitMask = 0x80;
      ++Position_;
    }
  }

  // A decided bit followed by the pending underflow bits, which take the opposite value.
  void PutWithPending(bool bit) {
    Put(bit);
    for (; State_.Pending > 0; --State_.Pending) Put(!bit);
  }

  std::size_t Position() const { return Position_; }

 private:
  std::span<std::uint8_t> Output_;
  std::size_t Position_;
  TEncoderState& State_;
};

// The span of symbol s within its row, scaled to the current interval. Products need 64 bits: a
// 16-bit row value times a 32-bit range.
void Narrow(TModelRow row, std::uint32_t s, std::uint32_t& low, std::uint32_t& high) {
  const std::uint64_t range = high - low;
  const std::uint64_t total = row[0];
  high = low + static_cast<std::uint32_t>((row[s] * range) / total) - 1;
  low = low + static_cast<std::uint32_t>((row[s + 1] * range) / total);
}

}  // namespace

std::size_t EncodeSymbols(std::span<const std::uint8_t> text, std::span<std::uint8_t> output,
                          std::size_t position, TEncoderState& state) {
  if (text.empty()) throw ECompressError(kEmptyTextMessage);
  if (state.BitMask == 0) {
    state.High = 0xFFFFFFFFu;
    state.Low = 0;
    state.BitMask = 0x80;
    state.Pending = 0;
  }
  TBitWriter writer(output, position, state);
  for (std::size_t k = 0; k + 1 < text.size(); ++k) {
    const TModelRow row = state.Model(state.UserValue, text.data(), &text[k]);
    const std::uint32_t s = text[k + 1];
    if (row.empty() || s + 1 >= row.size() || row[s] <= row[s + 1]) throw ECompressError(kNoSpanMessage);
    Narrow(row, s, state.Low, state.High);
    for (;;) {
      if (state.High < kHalf) {
        writer.PutWithPending(false);
      } else if (state.Low >= kHalf) {
        writer.PutWithPending(true);
      } else if (state.Low >= kQuarter && state.High < kThreeQuarters) {
        ++state.Pending;
        state.Low -= kQuarter;
        state.High -= kQuarter;
      } else {
        break;
      }
      state.Low <<= 1;
      state.High = (state.High << 1) | 1u;
    }
  }
  return writer.Position();
}

std::size_t FlushEncoder(std::span<std::uint8_t> output, std::size_t position, TEncoderState& state) {
  TBitWriter writer(output, position, state);
  ++state.Pending;
  writer.PutWithPending(state.Low >= kQuarter);
  return writer.Position();
}

namespace {

// Reads bits most significant first; past the end of the input every bit is 0.
std::uint32_t NextBit(std::span<const std::uint8_t> input, TDecoderState& state) {
  const std::uint32_t bit =
      (state.Input < input.size() && (input[state.Input] & state.BitMask) != 0) ? 1u : 0u;
  state.BitMask >>= 1;
  if (state.BitMask == 0) {
    state.BitMask = 0x80;
    ++state.Input;
  }
  return bit;
}

std::uint8_t InputByte(std::span<const std::uint8_t> input, std::size_t index) {
  return index < input.size() ? input[index] : 0;
}

}  // namespace

std::size_t DecodeSymbols(std::span<const std::uint8_t> input, std::span<std::uint8_t> output,
                          TDecoderState& state) {
  state.Stopped = false;
  if (output.size() < 2) return 0;
  if (state.BitMask == 0) {
    state.High = 0xFFFFFFFFu;
    state.Low = 0;
    state.BitMask = 0x80;
    state.Value = 0;
    for (int i = 0; i < 4; ++i) state.Value = (state.Value << 8) | InputByte(input, state.Input + i);
    state.Input += 4;
  }
  std::size_t last = 0;
  for (;;) {
    const TModelRow row = state.Model(state.UserValue, output.data(), &output[last]);
    const std::uint64_t range = state.High - state.Low;
    const std::uint64_t total = row[0];
    const std::uint64_t offset = static_cast<std::uint32_t>(state.Value - state.Low + 1);
    // Range is never 0: after every renormalisation the interval spans more than a quarter.
    const std::uint64_t target = (offset * total - 1) / range;
    std::size_t i = 1;
    while (i + 1 < row.size() && row[i] > target) ++i;
    const std::uint32_t s = static_cast<std::uint32_t>(i - 1);
    Narrow(row, s, state.Low, state.High);
    for (;;) {
      if (state.High < kHalf || state.Low >= kHalf) {
        // shift only
      } else if (state.Low >= kQuarter && state.High < kThreeQuarters) {
        state.Value -= kQuarter;
        state.Low -= kQuarter;
        state.High -= kQuarter;
      } else {
        break;
      }
      state.Low <<= 1;
      state.High = (state.High << 1) | 1u;
      state.Value = (state.Value << 1) | NextBit(input, state);
    }
    if (s == state.StopSymbol) {
      state.Stopped = true;
      return last;
    }
    output[++last] = static_cast<std::uint8_t>(s);
    if (last == state.OutputEnd || last + 1 == output.size()) return last;
  }
}
