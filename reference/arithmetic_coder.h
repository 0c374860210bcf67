#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

// A bit-wise arithmetic coder with 32-bit interval registers, underflow handling at a quarter of the
// range and bits written most significant first. Symbols are bytes; each is coded with a row of a
// fixed frequency model chosen by a routine that sees the symbol before it.

// One row of a model: Row[0] is the total, the values descend to Row[m] = 0, and symbol s owns the
// units from Row[s + 1] (inclusive) up to Row[s] (exclusive); symbol 0 has the top span.
using TModelRow = std::span<const std::uint16_t>;

// Chooses the row for the next symbol. `start` is the first byte of the symbol text (encoder) or of
// the output (decoder); `context` points at the symbol before the one being coded.
using TModelRoutine = TModelRow (*)(std::uint32_t userValue, const std::uint8_t* start,
                                    const std::uint8_t* context);

struct TEncoderState {
  std::uint32_t High = 0;
  std::uint32_t Low = 0;
  std::uint8_t BitMask = 0;  // mask of the next bit in the current output byte; 0: not started
  std::int32_t Pending = 0;  // underflow bits waiting for the next decided bit
  TModelRoutine Model = nullptr;
  std::uint32_t UserValue = 0;
};

struct TDecoderState {
  static constexpr std::uint32_t NoStopSymbol = 255;
  static constexpr std::size_t NoOutputEnd = std::numeric_limits<std::size_t>::max();

  std::uint32_t StopSymbol = NoStopSymbol;  // ends decoding without being stored
  std::uint8_t BitMask = 0;                 // mask of the next input bit; 0: not started
  std::uint32_t High = 0;
  std::uint32_t Low = 0;
  std::uint32_t Value = 0;              // the 32 code bits under the interval
  std::size_t Input = 0;                // index of the next input byte
  std::size_t OutputEnd = NoOutputEnd;  // decoding ends after a symbol is stored at this index
  TModelRoutine Model = nullptr;
  std::uint32_t UserValue = 0;
  bool Stopped = false;  // the last call ended on the stop symbol
};

// Codes text[1..] (text[0] is only the context of text[1]) into `output`, whose bytes must be zero,
// starting with the byte at `position`; answers the index of the byte that holds the next bit. An
// empty `output` only measures: the answer is what the position would be. Raises ECompressError for
// an empty text, a symbol without a span in its row, or an output too short for the code.
std::size_t EncodeSymbols(std::span<const std::uint8_t> text, std::span<std::uint8_t> output,
                          std::size_t position, TEncoderState& state);

// Writes the closing bits; answers the index of the byte that would hold the next bit. A code of b
// bits in all therefore takes floor(b / 8) + 1 bytes: the answer plus one.
std::size_t FlushEncoder(std::span<std::uint8_t> output, std::size_t position, TEncoderState& state);

// Decodes symbols into output[1..]; output[0] holds the first context, set by the caller. Ends on the
// stop symbol (not stored), after storing at OutputEnd, or when the output is full. Input bits past
// the end of `input` read as zeros, so any input is safe. Answers the index of the last stored
// symbol (0 when none).
std::size_t DecodeSymbols(std::span<const std::uint8_t> input, std::span<std::uint8_t> output,
                          TDecoderState& state);
