#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/persistent.h"
#include "richtext/model/attr.h"
#include "richtext/model/paragraph.h"
#include "richtext/model/wp_types.h"

class TStream;
class TTextHeader;
class TWPRTFText;

// The base of the document readers. Readers are registered by class name and found by name for each
// load; the document fills the reader's state below and then drives it through Parse alone.
class TWPCustomTextReader : public TPersistent {
 public:
  static constexpr std::size_t kInputBufferSize = 1024;

  // The byte that followed the escape character.
  virtual void HandleEscapeChar(std::uint8_t c) = 0;
  // One input byte; true stops the read.
  virtual bool HandleChar(std::uint8_t c) = 0;
  virtual void AddChar(std::uint8_t c) = 0;
  virtual void AddRawChar(std::uint8_t c) = 0;
  virtual void SetStream(TStream* stream) = 0;
  // Reads the stream from its position into the document (whole read, starting in CurPar) or into a
  // new paragraph chain (insert, CurPar null); `first` receives the paragraph the read began in. The
  // answer is 0; the outcome is in Result.
  virtual int Parse(TStream& stream, TParagraph*& first) = 0;
  // The value of a named attribute of the current tag; none here.
  virtual const char* GetAttribute(std::string_view name) {
    (void)name;
    return nullptr;
  }

  // Filled by the document before Parse.
  TParagraph ParTemplate;  // properties new paragraphs start from; holds no lines or links
  bool InsertMode = false;
  std::int32_t DefaultFont = 0;
  std::int32_t DefaultSize = 0;
  TAttr CurrentAttr;
  TTextHeader* Header = nullptr;
  TWPRTFText* RtfText = nullptr;
  TParagraph* CurPar = nullptr;  // null: the reader makes a free-standing chain
  std::int32_t ParNumber = 0;
  std::uint8_t EscapeChar = 0;
  bool NoBorders = false;  // border words are ignored (text dropped outside a table)
  TStoreHTMLComment HTMLCommentMode = shcFootnote;
  std::string BasePath;  // folder of the file being read, for linked files

  // Read state.
  TStream* Stream = nullptr;
  TLine* CurLine = nullptr;
  std::int32_t LinePos = 0;       // characters in CurLine
  std::int32_t ParCharCount = 0;  // characters added to CurPar
  // 0 done, 3 read only in part, 5 failed, 6 nothing read (set by the document).
  std::uint8_t Result = 0;
  std::array<std::uint8_t, kInputBufferSize> InputBuffer{};
  std::int32_t BufferFill = 0;
  std::int32_t BufferPos = 0;
  std::int64_t BufferStart = 0;
};

// Result codes of readers.
constexpr std::uint8_t kReadDone = 0;
constexpr std::uint8_t kReadPartly = 3;
constexpr std::uint8_t kReadFailed = 5;
constexpr std::uint8_t kReadNothing = 6;
