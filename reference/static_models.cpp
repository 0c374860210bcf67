#include "reference/static_models.h"

#include <algorithm>
#include <array>

#include "reference/compress_error.h"
#include "reference/model_tables.h"

namespace {

constexpr std::uint8_t kBlank = 32;

// Every symbol of every row must own units, or the coder could not code it.
template <std::size_t N>
constexpr bool IsModelRow(const std::array<std::uint16_t, N>& row) {
  if (row[N - 1] != 0) return false;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (row[i] <= row[i + 1]) return false;
  }
  return true;
}

template <std::size_t N, std::size_t R>
constexpr bool IsModel(const std::array<std::array<std::uint16_t, N>, R>& rows) {
  return std::all_of(rows.begin(), rows.end(), [](const auto& row) { return IsModelRow(row); });
}

static_assert(IsModel(wl_models::kPointerTypeRows));
static_assert(IsModelRow(wl_models::kWordNumberRow));
static_assert(IsModelRow(wl_models::kCountRow));
static_assert(IsModel(wl_models::kIndexWordRows));

template <std::size_t N>
TModelRow RowOf(const std::array<std::uint16_t, N>& row) {
  return TModelRow(row.data(), row.size());
}

// Room for the worst case: no symbol of these models costs more than 17 bits.
std::size_t CodeCapacity(std::size_t symbols) {
  return symbols * 3 + 8;
}

// The first context and the longest sequence the reader decodes.
using TDecodeBuffer = std::array<std::uint8_t, kMaxDecodedSymbols + 1>;

// Decodes from a fresh state into output[1..]; answers the index of the last stored symbol.
std::size_t DecodeFresh(std::span<const std::uint8_t> data, std::uint8_t stopSymbol,
                        std::uint8_t firstContext, TModelRoutine model, TDecodeBuffer& output,
                        TDecoderState& state) {
  output[0] = firstContext;
  state = TDecoderState();
  state.StopSymbol = stopSymbol;
  state.Model = model;
  return DecodeSymbols(data, output, state);
}

TSymbols IndexWordSymbols(std::string_view word) {
  TSymbols symbols;
  symbols.reserve(word.size() + 2);
  symbols.push_back(0);
  for (const char c : word) {
    if (c < '0' || c > 'Z') throw ECompressError("Index word holds a character it cannot code");
    symbols.push_back(static_cast<std::uint8_t>(c - kIndexWordBase));
  }
  symbols.push_back(0);
  return symbols;
}

TSymbols CountSymbols(std::span<const std::uint8_t> counts) {
  TSymbols symbols;
  symbols.reserve(counts.size() + 2);
  symbols.push_back(kBlank);
  for (const std::uint8_t count : counts) {
    if (count == 0 || count > kMaxIndexCount) throw ECompressError("Pointer count outside 1 to 128");
    symbols.push_back(count);
  }
  symbols.push_back(0);
  return symbols;
}

// Codes the header into `output` (empty: only measures); answers the code length.
std::size_t CodeSynsetHeader(std::span<const std::uint8_t> types, std::span<const std::uint8_t> wordNumbers,
                             std::span<std::uint8_t> output) {
  TSymbols typeSymbols;
  typeSymbols.reserve(types.size() + 2);
  typeSymbols.push_back(kPointerTypeEnd);
  typeSymbols.insert(typeSymbols.end(), types.begin(), types.end());
  typeSymbols.push_back(kPointerTypeEnd);
  if (std::any_of(types.begin(), types.end(), [](std::uint8_t t) { return t >= kPointerTypeEnd; })) {
    throw ECompressError("Pointer type outside 0 to 11");
  }
  TEncoderState state;
  state.Model = PointerTypeModel;
  std::size_t position = EncodeSymbols(typeSymbols, output, 0, state);
  if (!wordNumbers.empty()) {
    TSymbols numberSymbols;
    numberSymbols.reserve(wordNumbers.size() + 1);
    numberSymbols.push_back(kBlank);
    numberSymbols.insert(numberSymbols.end(), wordNumbers.begin(), wordNumbers.end());
    state.Model = WordNumberModel;
    position = EncodeSymbols(numberSymbols, output, position, state);
  }
  return FlushEncoder(output, position, state) + 1;
}

}  // namespace

TModelRow PointerTypeModel(std::uint32_t, const std::uint8_t*, const std::uint8_t* context) {
  return RowOf(wl_models::kPointerTypeRows[std::min<std::size_t>(*context, kPointerTypeEnd)]);
}

TModelRow WordNumberModel(std::uint32_t, const std::uint8_t*, const std::uint8_t*) {
  return RowOf(wl_models::kWordNumberRow);
}

TModelRow CountModel(std::uint32_t, const std::uint8_t*, const std::uint8_t*) {
  return RowOf(wl_models::kCountRow);
}

TModelRow IndexWordModel(std::uint32_t, const std::uint8_t*, const std::uint8_t* context) {
  return RowOf(wl_models::kIndexWordRows[std::min<std::size_t>(*context, wl_models::kIndexWordContexts - 1)]);
}

TCode EncodeString(std::span<const std::uint8_t> text, TModelRoutine model) {
  TCode code(CodeCapacity(text.size()), 0);
  TEncoderState state;
  state.Model = model;
  const std::size_t position = EncodeSymbols(text, code, 0, state);
  code.resize(FlushEncoder(code, position, state) + 1);
  return code;
}

std::size_t EncodedLength(std::span<const std::uint8_t> text, TModelRoutine model) {
  TEncoderState state;
  state.Model = model;
  const std::size_t position = EncodeSymbols(text, {}, 0, state);
  return FlushEncoder({}, position, state) + 1;
}

bool DecodeString(std::span<const std::uint8_t> data, std::uint8_t stopSymbol, std::uint8_t firstContext,
                  TModelRoutine model, TSymbols& symbols) {
  TDecodeBuffer output;
  TDecoderState state;
  const std::size_t last = DecodeFresh(data, stopSymbol, firstContext, model, output, state);
  symbols.assign(output.begin() + 1, output.begin() + 1 + static_cast<std::ptrdiff_t>(last));
  return state.Stopped;
}

TCode EncodeSynsetHeader(std::span<const std::uint8_t> types, std::span<const std::uint8_t> wordNumbers) {
  TCode code(CodeCapacity(types.size() + wordNumbers.size() + 3), 0);
  code.resize(CodeSynsetHeader(types, wordNumbers, code));
  return code;
}

std::size_t SynsetHeaderLength(std::span<const std::uint8_t> types,
                               std::span<const std::uint8_t> wordNumbers) {
  return CodeSynsetHeader(types, wordNumbers, {});
}

bool DecodeSynsetHeader(std::span<const std::uint8_t> data, TSymbols& types, TSymbols& wordNumbers) {
  types.clear();
  wordNumbers.clear();
  TDecodeBuffer output;
  TDecoderState state;
  const std::size_t last =
      DecodeFresh(data, kPointerTypeEnd, kPointerTypeEnd, PointerTypeModel, output, state);
  if (!state.Stopped) return false;
  types.assign(output.begin() + 1, output.begin() + 1 + static_cast<std::ptrdiff_t>(last));
  if (types.empty()) return true;
  const std::size_t count = 2 * types.size();
  if (count > kMaxDecodedSymbols) return false;
  output[0] = kBlank;
  state.StopSymbol = TDecoderState::NoStopSymbol;
  state.Model = WordNumberModel;
  state.OutputEnd = count;
  const std::size_t numbers = DecodeSymbols(data, output, state);
  wordNumbers.assign(output.begin() + 1, output.begin() + 1 + static_cast<std::ptrdiff_t>(numbers));
  return numbers == count;
}

TCode EncodeCounts(std::span<const std::uint8_t> counts) {
  return EncodeString(CountSymbols(counts), CountModel);
}

std::size_t CountsLength(std::span<const std::uint8_t> counts) {
  return EncodedLength(CountSymbols(counts), CountModel);
}

bool DecodeCounts(std::span<const std::uint8_t> data, TSymbols& counts) {
  return DecodeString(data, 0, 0, CountModel, counts);
}

TCode EncodeIndexWord(std::string_view word) {
  return EncodeString(IndexWordSymbols(word), IndexWordModel);
}

std::size_t IndexWordLength(std::string_view word) {
  return EncodedLength(IndexWordSymbols(word), IndexWordModel);
}

bool DecodeIndexWord(std::span<const std::uint8_t> data, std::string& word) {
  TSymbols symbols;
  if (!DecodeString(data, 0, 0, IndexWordModel, symbols)) return false;
  word.resize(symbols.size());
  std::transform(symbols.begin(), symbols.end(), word.begin(),
                 [](std::uint8_t s) { return static_cast<char>(s + kIndexWordBase); });
  return true;
}
