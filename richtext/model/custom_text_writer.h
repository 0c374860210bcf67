#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/persistent.h"
#include "richtext/model/wp_types.h"

class TStream;
class TWPRTFText;
struct TAttr;
struct TLine;
struct TParagraph;

// The base of the document writers, registered and found by class name like the readers. The
// document fills the writer's range and switches below, then calls Init, WriteHead, WriteBody and
// WriteTail in this order; each returns a status byte, 0 to go on.
class TWPCustomTextWriter : public TPersistent {
 public:
  // Append to a text the writer is building.
  virtual void WriteNumber(std::string& out, std::int32_t value) = 0;
  virtual void WriteHexByte(std::string& out, std::uint8_t value) = 0;
  virtual std::uint8_t WriteHexData(std::span<const std::uint8_t> data) = 0;
  virtual void Init() = 0;
  virtual std::uint8_t WriteHead(TStream& stream) = 0;
  virtual std::uint8_t WriteBody(TStream& stream) = 0;
  virtual std::uint8_t WriteTail(TStream& stream) = 0;
  virtual std::string WriteEscaped(std::string_view text) = 0;

  TStream* Stream = nullptr;
  TParagraph* PrevPar = nullptr;
  TLine* PrevLine = nullptr;
  const TAttr* RunAttr = nullptr;
  TParagraph* CurPar = nullptr;
  TLine* CurLine = nullptr;
  std::int32_t CharsDone = 0;
  std::int32_t CharsTotal = 0;
  std::int32_t CurChar = 0;        // index of the next character in CurLine
  const TAttr* CurAttr = nullptr;  // its attribute; null when the line keeps none
  std::uint8_t Status = 0;
  bool NeedBaseAttr = false;
  TWPRTFText* RtfText = nullptr;
  TParagraph* FromPar = nullptr;
  TParagraph* ToPar = nullptr;  // null: to the end of the document
  TLine* FromLine = nullptr;    // null: the first line of FromPar, from position 0
  TLine* ToLine = nullptr;
  std::int32_t FromPos = 0;
  std::int32_t ToPos = 0;
  bool SkipInsertPoints = false;
  bool SkipAutomaticText = false;
  bool DocIsEmpty = false;
  bool NoNullChar = false;
  TWPWriteBitmapMode BitmapMode = wbmBMPFile;
  std::int32_t BaseFont = 0;
  std::int32_t BaseSize = 0;
  bool ClipboardCopy = false;
  // The whole document goes to a file (not to the clipboard or a snapshot).
  bool SavingToFile = false;
  bool CopyInsideCell = false;
  std::string HTMLFilePath;
};

// Result codes of writers.
constexpr std::uint8_t kWriteDone = 0;
constexpr std::uint8_t kWriteFailed = 5;
constexpr std::uint8_t kWriteNothing = 6;
