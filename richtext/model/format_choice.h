#pragma once

#include <memory>
#include <string>
#include <string_view>

class TStream;
class TWPCustomTextReader;
class TWPCustomTextWriter;

// Engine messages of the format choice, loaded through LoadOffsetString; the name follows the text.
constexpr int kWriterNotFoundMessage = 56535;
constexpr int kReaderNotFoundMessage = 56536;
constexpr int kIncorrectIOClassMessage = 56537;

// At most this many bytes are searched for an HTML tag when the content decides the reader.
constexpr int kHtmlSniffLimit = 2000;

// The class name of the writer for a save. `extension` is the upper-cased extension of the file
// being saved (empty for a stream) and is consulted only when the format is "AUTO"; `richAndFilled`
// tells whether the document keeps attributes and is not empty.
std::string ChooseWriterName(std::string_view format, std::string_view extension, bool richAndFilled);
// The class name of the reader for a load; empty when the content must decide (SniffReaderName).
std::string ChooseReaderName(std::string_view format, std::string_view extension);
// The reader the first bytes of the stream call for; the stream position is left where it was.
std::string SniffReaderName(TStream& stream);

// An instance of the named reader or writer class, value-initialised. A name no class bears raises
// the engine's not-found message; a registered class of the other kind raises "Incorrect IO Class :".
std::unique_ptr<TWPCustomTextReader> CreateReaderByName(std::string_view className);
std::unique_ptr<TWPCustomTextWriter> CreateWriterByName(std::string_view className);
