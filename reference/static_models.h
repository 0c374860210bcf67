#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reference/arithmetic_coder.h"

// The four fixed models of the definitions database and the routines that code each kind of symbol
// string with them. A code's length is not stored in the file: readers learn it by measuring the
// code of the symbols they decoded (the *CodeLength routines, which write nothing).

using TCode = std::vector<std::uint8_t>;
using TSymbols = std::vector<std::uint8_t>;

// The longest symbol sequence the reader decodes in one piece, its end mark included.
constexpr std::size_t kMaxDecodedSymbols = 2500;
// The most synsets an index word can list: the count model codes no more.
constexpr std::size_t kMaxIndexCount = 128;
// Symbols of the pointer-type model: types 0-11, 12 ends the list (and is the first context).
constexpr std::uint8_t kPointerTypeEnd = 12;
constexpr std::uint8_t kMaxWordNumber = 27;
// Index-word symbols are characters minus this; symbol 0 ("/") ends a word.
constexpr std::uint8_t kIndexWordBase = 47;

TModelRow PointerTypeModel(std::uint32_t userValue, const std::uint8_t* start, const std::uint8_t* context);
TModelRow WordNumberModel(std::uint32_t userValue, const std::uint8_t* start, const std::uint8_t* context);
TModelRow CountModel(std::uint32_t userValue, const std::uint8_t* start, const std::uint8_t* context);
TModelRow IndexWordModel(std::uint32_t userValue, const std::uint8_t* start, const std::uint8_t* context);

// Codes text[1..] with text[0] as the first context, then flushes. Raises ECompressError.
TCode EncodeString(std::span<const std::uint8_t> text, TModelRoutine model);
std::size_t EncodedLength(std::span<const std::uint8_t> text, TModelRoutine model);

// Decodes from a fresh state until the stop symbol. False when no stop symbol comes within
// kMaxDecodedSymbols symbols (the stop counted), which only damaged data does.
bool DecodeString(std::span<const std::uint8_t> data, std::uint8_t stopSymbol, std::uint8_t firstContext,
                  TModelRoutine model, TSymbols& symbols);

// One code stream: the types (each 0-11) ended by 12, then, when there are any, the word numbers
// (two per type, each 0-27).
TCode EncodeSynsetHeader(std::span<const std::uint8_t> types, std::span<const std::uint8_t> wordNumbers);
std::size_t SynsetHeaderLength(std::span<const std::uint8_t> types,
                               std::span<const std::uint8_t> wordNumbers);
// False for data that cannot be a header (too many types).
bool DecodeSynsetHeader(std::span<const std::uint8_t> data, TSymbols& types, TSymbols& wordNumbers);

// Pointer counts (each 1-128) ended by a 0 symbol.
TCode EncodeCounts(std::span<const std::uint8_t> counts);
std::size_t CountsLength(std::span<const std::uint8_t> counts);
bool DecodeCounts(std::span<const std::uint8_t> data, TSymbols& counts);

// A normalised word (digits and capital letters) between two "/" marks; the first is the context.
TCode EncodeIndexWord(std::string_view word);
std::size_t IndexWordLength(std::string_view word);
bool DecodeIndexWord(std::span<const std::uint8_t> data, std::string& word);
