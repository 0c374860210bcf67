#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/win/windows_api.h"

#include "common/control_parser.h"

// Walks a multi-line edit or rich-edit control of the program's own windows by edit-control
// messages, one line at a time. Positions are (X, Y): X the 0-based column, Y the 0-based line.
// Each line reads as its characters followed by CR LF, so words never run across lines. A Unicode
// window is read and written with the wide messages, its text converted to and from TextCodePage,
// one byte per character, so positions in the line are the control's own.
class TWinAPIControlParser : public TControlParser {
 public:
  // The most characters one line read copies, and the buffer that receives them with CR LF.
  static constexpr std::int32_t MaxLineRead = 16374;
  static constexpr std::size_t LineBufferSize = 16384;

  static constexpr std::int32_t ckEdit = 0;
  static constexpr std::int32_t ckRichEdit = 1;  // first generation, or a compatible memo
  static constexpr std::int32_t ckRichEdit2 = 2;
  // The highest character index a second-generation rich edit takes as an index for a position;
  // from there on it would take the number for a pointer into its own memory.
  static constexpr std::int32_t MaxPositionIndex = 0x3FFFF;

  // Target is the control's window handle (HWND).
  void AttachTo(void* Target) override;
  // The character at the position; past the end mark the text is still read, past the last line
  // there is none (0).
  char CurrentChar() override;
  void CurrentLine(std::string& Line) override;
  bool MoveNext() override;
  bool MovePrior() override;
  void MoveTo(std::int32_t NewX, std::int32_t NewY, std::uint8_t Kind) override;
  void ReadXY(std::int32_t& OutX, std::int32_t& OutY) override;
  void SelectBack(std::int32_t Count) override;
  void ReplaceSelection(std::string_view Text, std::int32_t Action) override;
  void SkipSelection(std::int32_t Action) override;
  void ScrollToCurrent() override;
  void CaretXY(std::int32_t& OutX, std::int32_t& OutY) override;
  void SelectionXY(std::int32_t& StartX, std::int32_t& StartY, std::int32_t& EndX,
                   std::int32_t& EndY) override;
  void ControlScreenRect(TScreenRect& R) override;
  void SelectionScreenRect(TScreenRect& R) override;
  bool UndoNotify(std::int32_t, std::uint8_t, std::int32_t&) override { return false; }

  // Loads the line of the position, carrying it across line ends; false past the last line or
  // past the end mark.
  virtual bool LoadLine();
  // Client coordinates of the character at Index.
  virtual void CharToPoint(std::int32_t Index, POINT& P);
  // Every message the walk sends to the control goes through here, so a parser over a window of
  // another program can guard the window and bound the wait; 0 when there is no control.
  virtual LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // The same with the message's wide form: the line reads and replacements of a Unicode window.
  virtual LRESULT SendWide(UINT message, WPARAM wParam, LPARAM lParam) const;

  // The single-byte code page the checked words are in (the dictionary's): the walk hands the
  // text of a Unicode window over in it, and replacements in it go back as the characters they are.
  int TextCodePage = static_cast<int>(GetACP());

  HWND Control = nullptr;
  std::int32_t ControlKind = ckEdit;
  bool HasEndMark = false;
  std::int32_t EndMarkX = 0;
  std::int32_t EndMarkY = 0;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  // The buffered line and its CR LF; as long as the line read (LineBufferSize for a line read by
  // EM_GETLINE).
  std::string LineBuffer = std::string(LineBufferSize, '\0');
  std::int32_t LoadedLine = -1;
  std::int32_t LineLength = 0;
  std::int32_t LineCount = 0;
  bool NeedReload = true;
  // Whether the control keeps its text as UTF-16 (IsWindowUnicode), read when attaching.
  bool UnicodeControl = false;

 protected:
  // Copies the line's characters to the start of LineBuffer (growing it when the line is longer)
  // and answers how many. This reads at most MaxLineRead characters by EM_GETLINE.
  virtual std::int32_t ReadLineText(std::int32_t line);
  // Puts a Unicode window's characters into LineBuffer in TextCodePage, one byte per UTF-16 unit,
  // so columns stay the control's; answers how many.
  std::int32_t StoreWideLine(std::wstring wide);

 private:
  bool LoadPositionLine();
  bool StepToPriorLine();
  void ReadFreshLine();
  void ReadLine();
  bool PastEndMark() const;
  void Selection(DWORD& start, DWORD& end) const;
  void PositionOf(DWORD index, std::int32_t& column, std::int32_t& line) const;
  bool OfAnotherProcess() const;
  std::int32_t ForeignLineDistance() const;
  HFONT OwnFont() const;
  std::int32_t LineHeight() const;
  void CentreCurrentLine();
  void EndPoint(DWORD start, DWORD end, POINT& P);
};

// The control kind a window class name stands for: "richedit2" in any letter case is a rich edit
// of the second generation; "richedit", "syntaxmemo" and "lmdmemo" are of the first.
std::int32_t ControlKindOfClass(std::string_view ClassName);
