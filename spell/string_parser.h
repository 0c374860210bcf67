#pragma once

#include <cstdint>
#include <string>

#include "common/control_parser.h"

// Walks the caller's string variable and edits it in place. Positions are (PosX, 0) with PosX the
// 1-based character index. A string has no caret and no selection of its own, so every mode of
// StartParsing walks it from the start.
class TStringParser : public TControlParser {
 public:
  // Target is the address of a std::string that outlives the parser's use.
  void AttachTo(void* Target) override;
  char CurrentChar() override;
  // The line that holds the position (the whole string when it has no line breaks).
  void CurrentLine(std::string& Line) override;
  bool MoveNext() override;
  bool MovePrior() override;
  bool ReadRun(const std::array<bool, 256>& Marked, std::string& Run) override;
  void MoveTo(std::int32_t X, std::int32_t Y, std::uint8_t Kind) override;
  void ReadXY(std::int32_t& X, std::int32_t& Y) override;
  void SelectBack(std::int32_t Count) override;
  void ReplaceSelection(std::string_view Text, std::int32_t Action) override;
  void SkipSelection(std::int32_t Action) override;
  void ScrollToCurrent() override {}
  void CaretXY(std::int32_t& X, std::int32_t& Y) override;
  void SelectionXY(std::int32_t& StartX, std::int32_t& StartY, std::int32_t& EndX,
                   std::int32_t& EndY) override;
  void ControlScreenRect(TScreenRect& R) override { R = NoScreenRect; }
  void SelectionScreenRect(TScreenRect& R) override { R = NoScreenRect; }
  bool UndoNotify(std::int32_t, std::uint8_t, std::int32_t&) override { return false; }

  std::string* Target = nullptr;
  std::int32_t PosX = 1;
  bool HasEndMark = false;
  std::int32_t EndMarkX = 0;
  std::int32_t SelLength = 0;

 private:
  std::int32_t Length() const;
};
