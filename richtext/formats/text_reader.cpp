#include "richtext/formats/text_reader.h"

#include <algorithm>
#include <cstring>

#include "base/double_byte_code_page.h"
#include "base/exception.h"
#include "base/scoped_value.h"
#include "base/stream.h"
#include "base/utf8_text.h"
#include "richtext/model/no_break_chars.h"
#include "richtext/model/wp_defs.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr std::uint8_t kCR = 13;
constexpr std::uint8_t kLF = 10;
constexpr int kTrimSlack = 8;
constexpr char32_t kFirstNonAscii = 0x80;
constexpr char32_t kByteOrderMark = 0xFEFF;
// How far into a page its character set may be declared, as browsers look for it.
constexpr std::size_t kDeclarationRoom = 1024;

// Flags a paragraph built from the template must not take over from the paragraph it copies.
constexpr std::uint32_t kNotInherited =
    parNoParLines | parProtected | parMergeStart | parMergeEnd | parNumberRestart;

}  // namespace

TWPTextReader::TWPTextReader() {
  EscapeChar = '\\';
  InitialLineRoom = kCreatedLineRoom;
}

void TWPTextReader::HandleEscapeChar(std::uint8_t c) {
  AddChar(c);
}

bool TWPTextReader::HandleChar(std::uint8_t c) {
  if (c == kCR) {
    NewParagraph();
  } else if (c == EscapeChar && c != 0) {
    HandleEscapeChar(c);
  } else if (c != kLF) {
    AddChar(c);
  }
  return false;
}

void TWPTextReader::AddChar(std::uint8_t c) {
  if (c == kCR || c == kLF || c == 0) return;
  AddRawChar(c);
}

void TWPTextReader::AddRawChar(std::uint8_t c) {
  if (c == 0) return;
  StoreChar(c, CurrentAttr);
}

void TWPTextReader::StoreChar(std::uint8_t c, const TAttr& attr) {
  try {
    if (LinePos > CurLine->Capacity - 4 || LinePos >= kMaxLineLength) ContinueLetterInNewLine(attr);
    CurLine->Text[static_cast<std::size_t>(LinePos)] = static_cast<char>(c);
    CurLine->Text[static_cast<std::size_t>(LinePos) + 1] = 0;
    if (CurLine->Attrs) CurLine->Attrs[static_cast<std::size_t>(LinePos)] = attr;
    ++LinePos;
    ++ParCharCount;
    CurLine->Length = static_cast<std::uint16_t>(LinePos);
  } catch (...) {
    Result = kReadFailed;
    throw;
  }
}

void TWPTextReader::StoreRun(std::string_view text, const TAttr& attr) {
  try {
    while (!text.empty()) {
      // A line takes characters while its length stays 3 below its capacity, as StoreChar does.
      const int room = std::min<int>(CurLine->Capacity - 3, kMaxLineLength) - LinePos;
      if (room <= 0) {
        ContinueLetterInNewLine(attr);
        continue;
      }
      const std::size_t n = std::min(text.size(), static_cast<std::size_t>(room));
      const auto at = static_cast<std::size_t>(LinePos);
      std::copy_n(text.data(), n, CurLine->Text.get() + at);
      CurLine->Text[at + n] = 0;
      if (CurLine->Attrs) std::fill_n(CurLine->Attrs.get() + at, n, attr);
      LinePos += static_cast<std::int32_t>(n);
      ParCharCount += static_cast<std::int32_t>(n);
      CurLine->Length = static_cast<std::uint16_t>(LinePos);
      text.remove_prefix(n);
    }
  } catch (...) {
    Result = kReadFailed;
    throw;
  }
}

void TWPTextReader::ContinueInNewLine(int room) {
  TLine* line = CurLine;
  RtfText->InsertLine(line, room, SpareSlots_);
  FollowLine_ = line;
  CurPar->Flags |= parNeedsReformat;
  CurLine = line;
  LinePos = 0;
}

void TWPTextReader::ContinueLetterInNewLine(const TAttr& next) {
  TLine* full = CurLine;
  const bool carry = EndsInOpenPair(next.Font);
  ContinueInNewLine(FollowLineRoom);
  if (!carry) return;
  const auto last = static_cast<std::size_t>(full->Length - 1);
  CurLine->Text[0] = full->Text[last];
  CurLine->Text[1] = 0;
  CurLine->Attrs[0] = full->Attrs[last];
  full->Text[last] = 0;
  full->Length = static_cast<std::uint16_t>(last);
  CurLine->Length = 1;
  LinePos = 1;
}

bool TWPTextReader::EndsInOpenPair(std::uint8_t font) const {
  if (LinePos == 0 || !CurLine->Attrs || CurLine->Attrs[static_cast<std::size_t>(LinePos - 1)].Font != font)
    return false;
  const TDoubleByteCodePage* page = DoubleBytePageOfFont(*RtfText, font);
  const char* text = CurLine->Text.get();
  if (page == nullptr || !page->IsLeadByte(static_cast<unsigned char>(text[LinePos - 1]))) return false;
  // Where the font's bytes begin, a letter begins: a record starts on one, and so does a run.
  int from = LinePos - 1;
  while (from > 0 && CurLine->Attrs[static_cast<std::size_t>(from - 1)].Font == font) --from;
  return page->EndsInLeadByte(std::string_view(text + from, static_cast<std::size_t>(LinePos - from)));
}

void TWPTextReader::SetStream(TStream* stream) {
  Stream = stream;
  ColorMap.fill(0);
}

void TWPTextReader::EndBrokenRows(TParagraph* first) {
  StartEndingBrokenRows(first);
  for (TParagraph* par = first; par != nullptr; par = par->Next) EndBrokenRowAt(par);
}

void TWPTextReader::StartEndingBrokenRows(TParagraph* first) {
  if (first != nullptr && first->Prev == nullptr) first->Flags &= ~parCellHasPrev;
}

void TWPTextReader::EndBrokenRowAt(TParagraph* par) {
  constexpr std::uint32_t kNextCell = parInTable | parCellHasNext;
  constexpr std::uint32_t kPrevCell = parInTable | parCellHasPrev;
  TParagraph* next = par->Next;
  if (next != nullptr && (par->Flags & kNextCell) == kNextCell && (next->Flags & kPrevCell) == kPrevCell)
    return;
  par->Flags &= ~parCellHasNext;
  if (next != nullptr) next->Flags &= ~parCellHasPrev;
}

void TWPTextReader::TrimLines() {
  if (CurPar == nullptr) return;
  // Lines filled to the end keep their few spare slots; reallocating them would win nothing.
  for (TLine* line = CurPar->FirstLine; line != nullptr; line = line->Next) {
    if (line->Capacity <= line->Length + kTrimSlack) continue;
    TLineSlots* spare = nullptr;
    if (RecycleFollowLines_ && line == FollowLine_) spare = &SpareSlots_;
    if (RecycleFollowLines_ && line == CurPar->FirstLine) spare = &SpareFirstSlots_;
    if (spare == nullptr) {
      RtfText->ResizeLine(line, line->Length + 2);
      continue;
    }
    TLineSlots former;
    if (!RtfText->ResizeLine(line, line->Length + 2, former)) continue;
    // Nothing past the slot after the text was written: zeroing up to there leaves them as new.
    const auto used = static_cast<std::size_t>(std::min(former.Capacity, line->Length + kTrimSlack));
    std::memset(former.Text.get(), 0, used);
    if (former.Attrs) std::memset(static_cast<void*>(former.Attrs.get()), 0, used * sizeof(TAttr));
    *spare = std::move(former);
    if (spare == &SpareSlots_) FollowLine_ = nullptr;
  }
}

void TWPTextReader::NewParagraph() {
  try {
    TrimLines();
    TParagraph* par = CurPar;
    RtfText->InsertParagraph(par, FirstLineRoom(), SpareFirstSlots_);
    ++ParNumber;
    par->Number = ParNumber;
    par->Flags |= parNeedsReformat;
    CurPar = par;
    CurLine = par->FirstLine;
    LinePos = 0;
    ParCharCount = 0;
  } catch (...) {
    Result = kReadPartly;
    throw;
  }
}

void TWPTextReader::StartInOwnParagraph(int room) {
  FollowLine_ = nullptr;
  if (CurPar == nullptr) {
    TParagraph* par = nullptr;
    RtfText->InsertParagraph(par, room);
    const TAttr endAttr = par->EndAttr;
    CopyParagraphImage(*par, ParTemplate);
    par->EndAttr = endAttr;
    par->Flags &= ~kNotInherited;
    par->Number = ParNumber;
    CurPar = par;
  }
  CurLine = CurPar->FirstLine;
  LinePos = CurLine->Length;
  ParCharCount = 0;
}

int TWPTextReader::RefillAndReadByte() {
  BufferStart = Stream->Position();
  BufferFill = static_cast<std::int32_t>(Stream->Read(InputBuffer.data(), InputBuffer.size()));
  BufferPos = 0;
  if (BufferFill <= 0) {
    BufferFill = 0;
    return -1;
  }
  return InputBuffer[static_cast<std::size_t>(BufferPos++)];
}

void TWPTextReader::UnreadByte() {
  if (BufferPos > 0) {
    --BufferPos;
  } else if (Stream->Position() > 0) {
    Stream->Seek(-1, TSeekOrigin::soCurrent);
    BufferFill = 0;
  }
}

void TWPTextReader::SyncStream() {
  if (Stream != nullptr && BufferFill > 0) Stream->SetPosition(BufferStart + BufferPos);
  BufferFill = 0;
  BufferPos = 0;
  BufferStart = 0;
}

int TWPTextReader::HexDigit(int c) {
  if (c < 0 || c > 255) return -1;
  const auto b = static_cast<std::size_t>(c);
  return HexDigitFlag[b] ? HexDigitValue[b] : -1;
}

std::uint8_t TWPTextReader::HexToByte(const char* pair) {
  const int high = std::max(0, HexDigit(static_cast<std::uint8_t>(pair[0])));
  const int low = HexDigit(static_cast<std::uint8_t>(pair[1]));
  return static_cast<std::uint8_t>(low < 0 ? high : high * 16 + low);
}

bool TWPTextReader::HandlePlainByte(std::uint8_t c) {
  StepProgress();
  if (!LineEndSeen_ && (AfterCR_ || c == kLF)) {
    LineEndSeen_ = true;
    LineEnd_ = !AfterCR_  ? TTextEncoding::TLineEnd::Lf
               : c == kLF ? TTextEncoding::TLineEnd::CrLf
                          : TTextEncoding::TLineEnd::Cr;
  }
  // A LF ends a paragraph unless it completes a CR LF pair.
  const bool pairedLF = c == kLF && AfterCR_;
  AfterCR_ = c == kCR;
  if (c == 0 || pairedLF) return false;
  return HandleChar(c == kLF ? kCR : c);
}

bool TWPTextReader::HandlePlainCodePoint(char32_t codePoint) {
  if (codePoint < kFirstNonAscii) return HandlePlainByte(static_cast<std::uint8_t>(codePoint));
  StepProgress();
  if (AfterCR_ && !LineEndSeen_) {
    LineEndSeen_ = true;
    LineEnd_ = TTextEncoding::TLineEnd::Cr;
  }
  AfterCR_ = false;
  if (codePoint != kByteOrderMark) AddCodePoint(codePoint);
  return false;
}

bool TWPTextReader::ReadUtf16(bool bigEndian) {
  for (;;) {
    const int a = ReadByte();
    const int b = a < 0 ? -1 : ReadByte();
    if (b < 0) return false;
    if (HandlePlainCodePoint(static_cast<char16_t>(bigEndian ? a << 8 | b : b << 8 | a))) return true;
  }
}

// A text without a byte-order mark is read in the character set it declares where it is a page (a
// web page opened as text), else as UTF-8 where it is well-formed UTF-8 with letters above 127,
// else in the active code page: then the bytes are the document's as they are.
bool TWPTextReader::UnmarkedCharset(TTextEncoding& encoding) {
  SyncStream();
  const std::int64_t start = Stream->Position();
  std::string head(kDeclarationRoom, '\0');
  head.resize(Stream->Read(head.data(), head.size()));
  Stream->SetPosition(start);
  if (const std::string_view declared = PageCharsetDeclaration(head);
      !declared.empty() && Decoder_.SetCharsetName(declared)) {
    encoding.CodePage = Decoder_.WindowsPage();
    encoding.DeclaredSet = Decoder_.NamedSet();
    if (Decoder_.IsUtf8())
      encoding.Kind = TTextEncoding::TKind::Utf8;
    else if (encoding.CodePage != 0 || encoding.DeclaredSet != nullptr)
      encoding.Kind = TTextEncoding::TKind::DeclaredPage;
    return !Decoder_.Transparent();
  }
  if (!StreamHoldsUtf8Text(*Stream, false)) return false;
  encoding.Kind = TTextEncoding::TKind::Utf8;
  return Decoder_.SetCharsetName("utf-8");
}

bool TWPTextReader::ReadDecoded() {
  for (int byte = ReadByte(); byte >= 0; byte = ReadByte())
    if (char32_t c = 0; Decoder_.Feed(static_cast<std::uint8_t>(byte), c) && HandlePlainCodePoint(c))
      return true;
  Decoder_.Finish();
  return false;
}

bool TWPTextReader::PlaceCodePoint(char32_t codePoint, std::uint8_t& font, std::string& bytes) {
  font = CurrentAttr.Font;
  bool placed = false;
  if (CurLine != nullptr && CurLine->Attrs != nullptr) {
    placed = ScriptFonts_.Place(*Header, codePoint, font, bytes);
  } else if (const char own = OwnNoBreakByte(codePoint); own != '\0') {
    // Lines without attributes are the document's lines too.
    bytes.assign(1, own);
    placed = true;
  } else {
    std::uint8_t byte = 0;
    placed = TScriptFonts::ByteIn(*Header, codePoint, font, byte);
    bytes.assign(1, static_cast<char>(byte));
  }
  if (!placed) Decoder_.MarkLossy();
  return placed;
}

void TWPTextReader::ResetScriptFonts() {
  ScriptFonts_ = TScriptFonts((RtfText->DBCSMode & wpdb_Enabled) != 0);
}

bool TWPTextReader::ComposeWithLastLetter(char32_t mark) {
  if (CurLine == nullptr || LinePos <= 0) return false;
  const auto at = static_cast<std::size_t>(LinePos - 1);
  const std::uint8_t font = CurLine->Attrs ? CurLine->Attrs[at].Font : CurrentAttr.Font;
  const char16_t letter =
      TScriptFonts::LetterWithMark(*Header, font, static_cast<std::uint8_t>(CurLine->Text[at]), mark);
  if (letter == 0) return false;
  // The letter takes the place of its base, in a font of another page where the base's lacks it.
  const TScopedValue<std::uint8_t> runFont(CurrentAttr.Font, font);
  std::uint8_t placedFont = font;
  std::string bytes;
  if (!PlaceCodePoint(letter, placedFont, bytes) || bytes.size() != 1) return false;
  CurLine->Text[at] = bytes.front();
  if (CurLine->Attrs) CurLine->Attrs[at].Font = placedFont;
  return true;
}

void TWPTextReader::AddCodePoint(char32_t codePoint) {
  if (ComposeWithLastLetter(codePoint)) return;
  std::uint8_t font = 0;
  std::string bytes;
  PlaceCodePoint(codePoint, font, bytes);
  const TScopedValue<std::uint8_t> runFont(CurrentAttr.Font, font);
  for (const char byte : bytes) AddChar(static_cast<std::uint8_t>(byte));
}

int TWPTextReader::Parse(TStream& stream, TParagraph*& first) {
  Result = kReadDone;
  try {
    if (Header == nullptr || RtfText == nullptr) throw Exception("Wrong Arguments");
    if (Stream == nullptr) SetStream(&stream);
    StartInOwnParagraph(FirstLineRoom());
    first = CurPar;
    CurPar->Flags |= parNeedsReformat;
    AfterCR_ = false;
    LineEndSeen_ = false;
    LineEnd_ = TTextEncoding::TLineEnd::CrLf;
    Decoder_.Reset();
    ResetScriptFonts();
    TProgressGauge gauge(*RtfText, stream.Position(), stream.Size());
    const TScopedValue<TProgressGauge*> progress(Gauge_, &gauge);
    const int b0 = ReadByte();
    const int b1 = b0 < 0 ? -1 : ReadByte();
    const int b2 = b0 == 0xEF && b1 == 0xBB ? ReadByte() : -1;
    TTextEncoding encoding;
    if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) {
      encoding.Kind = b0 == 0xFE ? TTextEncoding::TKind::Utf16BE : TTextEncoding::TKind::Utf16LE;
      ReadUtf16(b0 == 0xFE);
    } else if (b2 == 0xBF) {
      encoding.Kind = TTextEncoding::TKind::Utf8Marked;
      Decoder_.SetCharsetName("utf-8");
      ReadDecoded();
    } else {
      for (const int b : {b2, b1, b0})
        if (b >= 0) UnreadByte();
      if (UnmarkedCharset(encoding)) {
        ReadDecoded();
      } else {
        for (int c = ReadByte(); c >= 0; c = ReadByte())
          if (HandlePlainByte(static_cast<std::uint8_t>(c))) break;
      }
    }
    // A CR at the very end is a line end of its own.
    if (AfterCR_ && !LineEndSeen_) LineEnd_ = TTextEncoding::TLineEnd::Cr;
    encoding.LineEnd = LineEnd_;
    if (!InsertMode) Header->TextEncoding = encoding;
    if (Decoder_.Lossy() && Result == kReadDone) Result = kReadPartly;
    TrimLines();
    SyncStream();
  } catch (...) {
    Result = kReadPartly;
    SyncStream();
    throw;
  }
  return 0;
}
