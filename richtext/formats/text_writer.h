#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/utf8_text.h"
#include "richtext/formats/text_file_encoder.h"
#include "richtext/model/custom_text_writer.h"

class TWPObjectBase;

// The base of every writer of this folder and the writer of plain ANSI text.
//
// Plain text is written in the active code page, as bytes. A document whose font table holds fonts
// of other scripts (whose runs are in other code pages) is written as UTF-8 after its byte-order
// mark instead, so that every letter reaches the file; the plain reader and other programs take the
// mark for the encoding. A document read from a text file goes back in that file's encoding, with
// its line ends (TTextHeader::TextEncoding): UTF-8 with or without the mark, UTF-16, or the character
// set a web page declared.
//
// WriteBody walks the range paragraph by paragraph and line by line, cuts each line into runs of
// equal attributes and calls one virtual operation per event; the plain writer copies characters
// and writes the file's line end (else CR LF) between paragraphs. Runs that differ only in the spelling marks
// are one run; a change of bookmark splits a run. The first operation that answers non-zero ends the walk
// with that answer, so a short write is never covered by later successful ones.
class TWPTextWriter : public TWPCustomTextWriter {
 public:
  TWPTextWriter();

  void WriteNumber(std::string& out, std::int32_t value) override;
  void WriteHexByte(std::string& out, std::uint8_t value) override;
  std::uint8_t WriteHexData(std::span<const std::uint8_t> data) override;
  void Init() override;
  std::uint8_t WriteHead(TStream& stream) override;
  std::uint8_t WriteBody(TStream& stream) override;
  std::uint8_t WriteTail(TStream& stream) override;
  // Characters up to the space as \'hh, and backslash and braces behind a backslash; the result
  // is as long as it needs to be.
  std::string WriteEscaped(std::string_view text) override;

  // Events of the walk; each answers 0 or the status that ends the walk.
  virtual std::uint8_t WriteAttributes() { return kWriteDone; }
  virtual std::uint8_t WriteChars(int count);
  virtual std::uint8_t WriteLinePart(int from, int to);
  virtual std::uint8_t WriteLineEnd();
  virtual std::uint8_t WriteParEnd();
  virtual std::uint8_t WriteLineStart() { return kWriteDone; }
  virtual std::uint8_t WriteParStart() { return kWriteDone; }
  virtual std::uint8_t WriteObject(std::uint16_t number, TWPObjectBase* object);
  // Writes the floating objects of paragraph n in the text part being written: those anchored to it
  // and those placed on the page from it (a save never drops them).
  virtual std::uint8_t WriteAnchoredObjects(int paragraphNumber);
  virtual std::uint8_t WriteFootnote(std::uint16_t number);

  TWPRTFText* GetRtfText() const { return RtfText; }

  bool MoreParagraphs = false;
  bool SkipHidden = false;
  std::uint8_t TextPart = 0;

 protected:
  // What ends a line of the text and RTF output.
  static constexpr std::string_view kLineBreak = "\r\n";
  // Writes the bytes; 5 when the stream took fewer.
  std::uint8_t WriteOut(std::string_view bytes);
  std::uint8_t WriteStoreOptionEnd(bool wanted);
  // Whether two attributes belong to one run: they differ at most in the spelling and pair marks.
  static bool SameRun(const TAttr& a, const TAttr& b);
  // Characters from CurAttr on that belong to the same run, at most `limit`.
  int RunLength(int limit) const;
  bool Skipped(const TAttr& attr) const;
  // A pair's two bytes may stand in two line records or runs, which only the layout joins, so a
  // writer takes them together: a first byte at the end of the run is held back for the next run of
  // the same font, and the next run's text comes with it in front (put together in `joined`). A held
  // byte that a run of another font follows is written first.
  std::uint8_t JoinPairs(std::string_view& text, std::string& joined);
  // Writes a held first byte that no second byte followed, as the byte of no character; at the end
  // of a paragraph and of the text, and before a character the writer leaves out (a footnote's mark,
  // hidden or skipped text), which was the byte's partner: the text after it is not.
  std::uint8_t WritePendingLead();
  virtual std::uint8_t WriteLoneLead(std::string_view lead);

 private:
  // Whether a font of the table has its text in a code page other than the active one.
  bool HoldsOtherScripts() const;
  // Writes the characters in the file's encoding.
  std::uint8_t WriteText(std::string_view text);
  // The characters of the current run in UTF-8, each in the code page of the run's font.
  std::string AsUtf8(std::string_view text) const;
  // Keeps back the first bytes of plain output until it is clear whether they begin like a
  // byte-order mark, or whether they would all read as UTF-8 text, which a reader would take them
  // for: such output is written as UTF-8 after the mark instead, so it opens again as it was. Only
  // the bytes that reach the file count, not the characters that plain text leaves out or the line
  // ends it joins. Text in a code page stops being kept back at its first byte that is no UTF-8.
  std::uint8_t Hold(std::string_view bytes, std::string_view utf8);
  // Writes what was kept back, as bytes or as UTF-8 after the mark (also where the bytes begin
  // `likeAMark`), and ends the keeping.
  std::uint8_t ReleaseHeld(bool likeAMark);

  TTextFileEncoder Encoder_;
  std::string LineBreak_ = std::string(kLineBreak);
  bool Deciding_ = false;
  std::string HeldBytes_;
  std::string HeldUtf8_;
  TUtf8Check HeldCheck_;
  std::string PendingLead_;
  std::uint8_t PendingFont_ = 0;  // the font of the pending first byte
};
