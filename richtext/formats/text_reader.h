#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "richtext/formats/charset_decoder.h"
#include "richtext/formats/progress_gauge.h"
#include "richtext/formats/script_fonts.h"
#include "richtext/model/custom_text_reader.h"

// The base of every reader of this folder and the reader of plain ANSI text.
//
// Trust rule: the stream is outside input. Every byte is read through one 1024-byte buffer whose
// fill and position are checked on each step; text only ever goes into line records through
// AddChar/AddRawChar, which start a new line record before one is full, so no input makes a line
// longer than its capacity or the line limit. A paragraph of any length is a chain of line records.
//
// The plain reader: CR, LF and CR LF each end a paragraph (a LF right after a CR belongs to it);
// the first of them the text holds is the one its lines are written back with (TTextEncoding);
// NUL bytes are skipped, since callers cut zero-terminated data themselves; a text that starts with a
// UTF-16 or UTF-8 byte-order mark is decoded into the code pages of the document (characters no page
// holds become "?", and the read answers "read only in part"); so is a web page in the character set
// it declares, and a text without a mark that is well-formed UTF-8 with letters above 127 (text of a
// code page almost never is). Tabs and other control bytes stay in the text.
// Copies the properties of `from` into `to`; the records and links `to` owns stay its own.
inline void CopyParagraphImage(TParagraph& to, const TParagraph& from) {
  CopyParagraphProperties(to, from, pcAll);
}

class TWPTextReader : public TWPCustomTextReader {
 public:
  // Room a new paragraph's first line gets in readers made by this constructor.
  static constexpr int kCreatedLineRoom = 60;
  // Room of the further line records a long paragraph continues in.
  static constexpr int kFollowLineRoom = 200;
  static constexpr std::size_t kColorMapSize = 255;

  TWPTextReader();

  void HandleEscapeChar(std::uint8_t c) override;
  bool HandleChar(std::uint8_t c) override;
  void AddChar(std::uint8_t c) override;
  void AddRawChar(std::uint8_t c) override;
  void SetStream(TStream* stream) override;
  int Parse(TStream& stream, TParagraph*& first) override;

  TWPRTFText* GetRtfText() const { return RtfText; }

  // Characters reserved for the first line of each new paragraph; 0 means 6.
  std::int32_t InitialLineRoom = 0;
  // Room of the further line records a long paragraph continues in.
  std::int32_t FollowLineRoom = kFollowLineRoom;
  // RTF colour index to document colour index; cleared by SetStream.
  std::array<std::int32_t, kColorMapSize> ColorMap{};

 protected:
  // The next byte, or -1 at the end of the stream. Every byte of a read passes here, so the step
  // within the buffer is inline and only a refill is a call.
  int ReadByte() {
    if (BufferPos < BufferFill) return InputBuffer[static_cast<std::size_t>(BufferPos++)];
    return RefillAndReadByte();
  }
  // Steps back over the byte read last.
  void UnreadByte();
  // The stream position of the next byte ReadByte hands out.
  std::int64_t GetStreamPos() const { return BufferStart + BufferPos; }
  // Leaves the stream right behind the last byte handed out and empties the buffer.
  void SyncStream();
  // Ends the current paragraph and makes the next one current.
  void NewParagraph();
  // Shrinks the lines of the current paragraph to their text.
  void TrimLines();
  // A row the input cut short, or cell words outside any row, leave a cell pointing at a neighbour
  // that does not point back; from `first` on, such a row ends at that cell.
  static void EndBrokenRows(TParagraph* first);
  // The same, one paragraph at a time, for a reader that walks the chain anyway: `first` before the
  // walk, then every paragraph from `first` on in order.
  static void StartEndingBrokenRows(TParagraph* first);
  static void EndBrokenRowAt(TParagraph* par);
  // Value of two hexadecimal digits; a second character that is no digit gives the first alone.
  static std::uint8_t HexToByte(const char* pair);
  // Value of one hexadecimal digit, -1 for any other byte.
  static int HexDigit(int c);

  // Makes a free-standing first paragraph from the template (insert mode) and points CurLine at the
  // start of CurPar.
  void StartInOwnParagraph(int room);
  // Appends one character with the current attribute; starts a further line record first when the
  // current one is nearly full.
  void StoreChar(std::uint8_t c, const TAttr& attr);
  // Appends characters that need no look, in as few copies as the line records allow.
  void StoreRun(std::string_view text, const TAttr& attr);
  void ContinueInNewLine(int room);
  // Goes on in a further line record because the current one is full. A pair's first byte at the
  // full record's end goes on with it when the byte to come, in `next`'s font, is its second: no
  // record ends inside a letter, however a reader hands the bytes on.
  void ContinueLetterInNewLine(const TAttr& next);
  int FirstLineRoom() const { return InitialLineRoom > 0 ? InitialLineRoom : 6; }

  // Adds a character given by its Unicode value: in the code page of the current font, or in a font
  // of the same name whose page holds it; "?" where no page holds it, which makes the read lossy.
  // Plain text has no fonts: there only the active page can hold it.
  void AddCodePoint(char32_t codePoint);
  // A combining mark right after a letter that takes it becomes one precomposed letter with it ("a"
  // and U+0308 are "\u00E4"), where the letter's page holds that: true when it did.
  bool ComposeWithLastLetter(char32_t mark);
  // The font and bytes a character is stored with, as AddCodePoint places it; false where it is "?".
  bool PlaceCodePoint(char32_t codePoint, std::uint8_t& font, std::string& bytes);

  // Forgets the pages chosen for an earlier read; the East Asian pages hold text where the
  // document is in double-byte mode.
  void ResetScriptFonts();

  // Whether a paragraph's last further line record, trimmed to its text, hands its large buffers
  // on to the next further record: for readers that only write a record's slots through StoreChar,
  // StoreRun and the slot before LinePos, so that zeroing the slots up to its length makes the
  // buffers as new again.
  bool RecycleFollowLines_ = false;

  // The text's character set, when it declares one.
  TCharsetDecoder Decoder_;
  TScriptFonts ScriptFonts_;
  // The progress of the read under way, for the stream position reached.
  TProgressGauge* Gauge_ = nullptr;
  void StepProgress() {
    if (Gauge_ != nullptr) Gauge_->Step(GetStreamPos());
  }

 private:
  // Reads the next block of the stream into the buffer and hands out its first byte.
  int RefillAndReadByte();
  // Hands the decoded bytes of a UTF-16 or UTF-8 text to HandleChar; true when the read stopped.
  bool ReadUtf16(bool bigEndian);
  // Hands the characters of the text in the decoder's character set to HandleChar.
  bool ReadDecoded();
  // Sets the decoder for a text without a byte-order mark, and tells the encoding found; false where
  // its bytes are the active code page's as they are.
  bool UnmarkedCharset(TTextEncoding& encoding);
  bool HandlePlainByte(std::uint8_t c);
  bool HandlePlainCodePoint(char32_t codePoint);

  // Whether the current record's last byte opens a pair in a double-byte page of the font.
  bool EndsInOpenPair(std::uint8_t font) const;

  bool AfterCR_ = false;
  // The first line end of the text, which the text's lines are written back with.
  bool LineEndSeen_ = false;
  TTextEncoding::TLineEnd LineEnd_ = TTextEncoding::TLineEnd::CrLf;
  // The further record ContinueInNewLine made last, and the buffers kept from the last one trimmed;
  // the buffers kept from the last paragraph's first record, trimmed, for the next paragraph's.
  const TLine* FollowLine_ = nullptr;
  TLineSlots SpareSlots_;
  TLineSlots SpareFirstSlots_;
};
