#include "richtext/formats/text_writer.h"

#include <cstring>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "base/code_page.h"
#include "base/double_byte_code_page.h"
#include "base/stream.h"
#include "richtext/formats/progress_gauge.h"
#include "richtext/formats/script_fonts.h"
#include "richtext/model/no_break_chars.h"
#include "richtext/model/wp_object_base.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// Marks the spell checker sets; a run goes on across them.
constexpr WrtStyle kSpellMarks = afsMisSpelled | afsWasChecked;
// The layout's marks of a pair's two bytes: a pair is written in one run, as one character.
constexpr WrtStyle kPairMarks = afsDBCSOne | afsDBCSTwo;
constexpr char kOwnNoBreakBytes[] = {kNoBreakHyphen, kNarrowNoBreakSpace, '\0'};

// A lead byte of a double-byte page takes the next byte of its run as its trail, whatever it is, as
// the page's layout reads it. With one of the document's own no-break bytes there the pair stands for
// no letter: it is written as the page shows such a pair, "?", rather than as the lone lead byte and
// a hyphen, which a reader would take for another letter. `text` itself where it holds no such pair.
std::string_view UnknownForNoBreakTrails(std::string_view text, const TDoubleByteCodePage& page,
                                         std::string& replaced) {
  const auto isLead = [&page](char c) { return page.IsLeadByte(static_cast<unsigned char>(c)); };
  bool found = false;
  for (std::size_t i = 0; i + 1 < text.size() && !found; ++i)
    if (isLead(text[i])) found = OwnNoBreakCharacter(text[++i]) != 0;
  if (!found) return text;
  replaced.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i + 1 < text.size() && isLead(text[i])) {
      if (OwnNoBreakCharacter(text[i + 1]) != 0)
        replaced += '?';
      else
        replaced.append(text.substr(i, 2));
      ++i;
      continue;
    }
    replaced += text[i];
  }
  return replaced;
}

}  // namespace

bool TWPTextWriter::SameRun(const TAttr& a, const TAttr& b) {
  if (a.Font != b.Font || a.Size != b.Size || a.Color != b.Color || a.BGColor != b.BGColor) return false;
  if (((a.Style ^ b.Style) & ~(kSpellMarks | kPairMarks)) != 0) return false;
  return (a.Style & afsBookmark) == 0 || a.Tag == b.Tag;
}

TWPTextWriter::TWPTextWriter() = default;

void TWPTextWriter::WriteNumber(std::string& out, std::int32_t value) {
  out += std::to_string(value);
}

void TWPTextWriter::WriteHexByte(std::string& out, std::uint8_t value) {
  out += kHexDigits[value >> 4];
  out += kHexDigits[value & 15];
}

std::uint8_t TWPTextWriter::WriteHexData(std::span<const std::uint8_t> data) {
  if (data.empty()) return kWriteDone;
  std::string out;
  out.reserve(data.size() * 2);
  for (std::uint8_t b : data) WriteHexByte(out, b);
  return WriteOut(out);
}

std::string TWPTextWriter::WriteEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b <= ' ') {
      out += "\\'";
      WriteHexByte(out, b);
    } else {
      if (c == '\\' || c == '{' || c == '}') out += '\\';
      out += c;
    }
  }
  return out;
}

void TWPTextWriter::Init() {
  Status = 0;
}

std::uint8_t TWPTextWriter::WriteHead(TStream& stream) {
  Stream = &stream;
  // Text read from a file goes back to a file in that file's encoding and line ends; a document of
  // its own, and text for the clipboard, in the active code page where that holds it.
  TTextEncoding to = SavingToFile ? RtfText->Header.TextEncoding : TTextEncoding{};
  if (to.Kind == TTextEncoding::TKind::ActivePage && HoldsOtherScripts())
    to.Kind = TTextEncoding::TKind::Utf8Marked;
  Encoder_ = TTextFileEncoder(to);
  LineBreak_ = Encoder_.LineEnd();
  Deciding_ = !Encoder_.TakesUtf8();
  HeldBytes_.clear();
  HeldUtf8_.clear();
  HeldCheck_ = {};
  PendingLead_.clear();
  return WriteOut(Encoder_.Mark());
}

bool TWPTextWriter::HoldsOtherScripts() const {
  const TTextHeader& header = RtfText->Header;
  for (int slot = 0; slot < kFontSlots; ++slot) {
    if (header.Font(slot).Name.empty()) continue;
    const int page = CodePageOfCharset(header.Font(slot).Charset);
    if (page != ActiveCodePage().Id() && TCodePage::Find(page) != nullptr) return true;
    if (DoubleBytePageOfFont(*RtfText, static_cast<std::uint8_t>(slot)) != nullptr) return true;
  }
  return false;
}

std::uint8_t TWPTextWriter::Hold(std::string_view bytes, std::string_view utf8) {
  HeldBytes_ += bytes;
  HeldUtf8_ += utf8;
  bool utf8Yet = true;
  for (const char c : bytes) utf8Yet = HeldCheck_.Feed(static_cast<std::uint8_t>(c));
  const std::string_view held = HeldBytes_;
  for (const std::string_view mark :
       {kUtf8Mark, std::string_view("\xFF\xFE"), std::string_view("\xFE\xFF")}) {
    if (held.starts_with(mark)) return ReleaseHeld(true);
    if (mark.starts_with(held)) return kWriteDone;
  }
  return utf8Yet ? kWriteDone : ReleaseHeld(false);
}

std::uint8_t TWPTextWriter::ReleaseHeld(bool likeAMark) {
  if (!Deciding_) return kWriteDone;
  Deciding_ = false;
  const bool utf8 = likeAMark || HeldCheck_.IsUtf8Text();
  if (utf8) {
    TTextEncoding marked = SavingToFile ? RtfText->Header.TextEncoding : TTextEncoding{};
    marked.Kind = TTextEncoding::TKind::Utf8Marked;
    Encoder_ = TTextFileEncoder(marked);
  }
  const std::string bytes = utf8 ? std::string(kUtf8Mark) + HeldUtf8_ : HeldBytes_;
  HeldBytes_.clear();
  HeldUtf8_.clear();
  return WriteOut(bytes);
}

std::uint8_t TWPTextWriter::WriteTail(TStream& stream) {
  Stream = &stream;
  if (const std::uint8_t result = WritePendingLead(); result != kWriteDone) return result;
  if (const std::uint8_t result = ReleaseHeld(false); result != kWriteDone) return result;
  return NoNullChar ? kWriteDone : WriteOut(Encoder_.Encode(std::string_view("\0", 1)));
}

std::uint8_t TWPTextWriter::WriteOut(std::string_view bytes) {
  if (bytes.empty()) return kWriteDone;
  if (Deciding_) return Hold(bytes, bytes);
  return Stream->Write(bytes.data(), bytes.size()) == bytes.size() ? kWriteDone : kWriteFailed;
}

std::uint8_t TWPTextWriter::WriteChars(int count) {
  if (count <= 0) return kWriteDone;
  if (SkipHidden && CurAttr != nullptr && (CurAttr->Style & afsHidden)) return WritePendingLead();
  std::string_view text(CurLine->Text.get() + CurChar, static_cast<std::size_t>(count));
  std::string joined;
  if (const std::uint8_t result = JoinPairs(text, joined); result != kWriteDone) return result;
  std::string replaced;
  if (const TDoubleByteCodePage* wide =
          CurAttr != nullptr ? DoubleBytePageOfFont(*RtfText, CurAttr->Font) : nullptr)
    text = UnknownForNoBreakTrails(text, *wide, replaced);
  return WriteText(text);
}

std::uint8_t TWPTextWriter::JoinPairs(std::string_view& text, std::string& joined) {
  // A run in another font goes on with a character of its own.
  if (!PendingLead_.empty() && (CurAttr == nullptr || CurAttr->Font != PendingFont_))
    if (const std::uint8_t result = WritePendingLead(); result != kWriteDone) return result;
  if (!PendingLead_.empty()) {
    joined = std::exchange(PendingLead_, std::string()).append(text);
    text = joined;
  }
  const TDoubleByteCodePage* wide =
      CurAttr != nullptr ? DoubleBytePageOfFont(*RtfText, CurAttr->Font) : nullptr;
  if (wide != nullptr && wide->EndsInLeadByte(text)) {
    PendingLead_ = text.back();
    PendingFont_ = CurAttr->Font;
    text.remove_suffix(1);
  }
  return kWriteDone;
}

std::uint8_t TWPTextWriter::WriteText(std::string_view text) {
  // The document's own no-break characters are no byte of a page: a file in one gets the page's
  // hyphen or no-break space, one in Unicode the characters themselves.
  std::string inPage;
  const bool ownChars = text.find_first_of(kOwnNoBreakBytes) != std::string_view::npos;
  if (ownChars) {
    inPage.resize(text.size());
    std::transform(text.begin(), text.end(), inPage.begin(), InPageNoBreakByte);
  }
  const std::string_view bytes = ownChars ? std::string_view(inPage) : text;
  if (Deciding_) return Hold(bytes, AsUtf8(text));
  return Encoder_.TakesUtf8() ? WriteOut(Encoder_.Encode(AsUtf8(text))) : WriteOut(bytes);
}

std::uint8_t TWPTextWriter::WritePendingLead() {
  if (PendingLead_.empty()) return kWriteDone;
  return WriteLoneLead(std::exchange(PendingLead_, std::string()));
}

// Plain text in the code pages keeps the byte as it was; in UTF-8 it stands for no character.
std::uint8_t TWPTextWriter::WriteLoneLead(std::string_view lead) {
  if (Deciding_) return Hold(lead, "?");
  return WriteOut(Encoder_.TakesUtf8() ? Encoder_.Encode("?") : std::string(lead));
}

std::string TWPTextWriter::AsUtf8(std::string_view text) const {
  const TDoubleByteCodePage* wide =
      CurAttr != nullptr ? DoubleBytePageOfFont(*RtfText, CurAttr->Font) : nullptr;
  const TCodePage* found =
      CurAttr != nullptr ? TCodePage::Find(CodePageOfCharset(RtfText->Header.Font(CurAttr->Font).Charset))
                         : nullptr;
  const TCodePage& page = found != nullptr ? *found : ActiveCodePage();
  const auto inPage = [&](std::string_view part) {
    return wide != nullptr ? wide->ToUtf8(part) : page.ToUtf8(part);
  };
  // The pages' bytes between the document's own characters, which no page holds.
  std::string out;
  for (std::size_t own = text.find_first_of(kOwnNoBreakBytes); !text.empty();
       own = text.find_first_of(kOwnNoBreakBytes)) {
    out += inPage(text.substr(0, own));
    if (own == std::string_view::npos) break;
    AppendUtf8(out, OwnNoBreakCharacter(text[own]));
    text.remove_prefix(own + 1);
  }
  return out;
}

std::uint8_t TWPTextWriter::WriteStoreOptionEnd(bool wanted) {
  return wanted ? WriteOut(LineBreak_) : kWriteDone;
}

std::uint8_t TWPTextWriter::WriteLineEnd() {
  return WriteStoreOptionEnd((RtfText->Header.StoreOptions & soHardLineBreaks) != 0);
}

std::uint8_t TWPTextWriter::WriteParEnd() {
  if (const std::uint8_t result = WritePendingLead(); result != kWriteDone) return result;
  return WriteStoreOptionEnd((RtfText->Header.StoreOptions & soHardLineBreaks) == 0 && MoreParagraphs);
}

std::uint8_t TWPTextWriter::WriteObject(std::uint16_t number, TWPObjectBase* object) {
  (void)number;
  (void)object;
  return kWriteDone;
}

std::uint8_t TWPTextWriter::WriteFootnote(std::uint16_t number) {
  (void)number;
  return kWriteDone;
}

std::uint8_t TWPTextWriter::WriteAnchoredObjects(int paragraphNumber) {
  for (TTextObj* record = RtfText->FirstObject(); record != nullptr; record = record->Next) {
    if (!IsFloating(*record) || record->AnchorPar != paragraphNumber) continue;
    if (record->Object == nullptr || record->Layer != TextPart) continue;
    if (const std::uint8_t result = WriteObject(record->Id, record->Object); result != kWriteDone)
      return result;
  }
  return kWriteDone;
}

bool TWPTextWriter::Skipped(const TAttr& attr) const {
  return (SkipInsertPoints && (attr.Style & afsIsInsertpoint)) ||
         (SkipAutomaticText && (attr.Style & afsAutomatic));
}

int TWPTextWriter::RunLength(int limit) const {
  if (CurAttr->Style & afsIsObject) return 1;
  if (CurAttr->Style & afsIsInsertpoint) {
    // One character at a time, but a double-byte pair is one character.
    const TDoubleByteCodePage* wide = DoubleBytePageOfFont(*RtfText, CurAttr->Font);
    const bool pair =
        wide != nullptr && limit > 1 && SameRun(CurAttr[0], CurAttr[1]) &&
        wide->IsLeadByte(static_cast<unsigned char>(CurLine->Text[static_cast<std::size_t>(CurChar)]));
    return pair ? 2 : 1;
  }
  // Records equal to the last byte are one run without a look at their parts: most of a run is.
  int n = 1;
  while (n < limit &&
         (std::memcmp(&CurAttr[0], &CurAttr[n], sizeof(TAttr)) == 0 || SameRun(CurAttr[0], CurAttr[n])))
    ++n;
  return n;
}

std::uint8_t TWPTextWriter::WriteLinePart(int from, int to) {
  CurChar = std::max(0, from);
  CurAttr = CurLine->Attrs ? CurLine->Attrs.get() + CurChar : nullptr;
  if (from <= 0)
    if (const std::uint8_t result = WriteLineStart(); result != kWriteDone) return result;
  to = std::min<int>(to, CurLine->Length);
  if (CurAttr == nullptr || RtfText->MemoryFormat() == fmPlainText) return WriteChars(to - CurChar);
  if (to <= CurChar && CurLine == CurPar->FirstLine && CurLine->Length == 0 && CurPar->EndAttr.Font < 100 &&
      CurPar->EndAttr.Size > 0) {
    const TAttr* saved = CurAttr;
    CurAttr = &CurPar->EndAttr;
    const std::uint8_t result = WriteAttributes();
    CurAttr = saved;
    if (result != kWriteDone) return result;
  }
  while (CurChar < to) {
    const std::int32_t before = CharsDone;
    if (const std::uint8_t result = WriteAttributes(); result != kWriteDone) return result;
    if (CharsDone > before) {
      const int consumed = std::min(CharsDone - before, to - CurChar);
      CurChar += consumed;
      CurAttr += consumed;
      if (CurChar >= to) break;
    }
    const TAttr& attr = *CurAttr;
    if ((attr.Style & afsIsObject) && CurLine->Text[static_cast<std::size_t>(CurChar)] == kObjectChar) {
      if (const std::uint8_t result = WriteObject(attr.Tag, nullptr); result != kWriteDone) return result;
    } else if (attr.Style & afsIsFootnote) {
      if (const std::uint8_t result = WritePendingLead(); result != kWriteDone) return result;
      if (const std::uint8_t result = WriteFootnote(attr.Tag); result != kWriteDone) return result;
      ++CurChar;
      ++CurAttr;
      continue;
    }
    RunAttr = CurAttr;
    const int run = RunLength(to - CurChar);
    if (const std::uint8_t result = Skipped(attr) ? WritePendingLead() : WriteChars(run);
        result != kWriteDone)
      return result;
    CurChar += run;
    CurAttr += run;
  }
  return kWriteDone;
}

std::uint8_t TWPTextWriter::WriteBody(TStream& stream) {
  if (FromPar == nullptr) return kWriteNothing;
  Stream = &stream;
  PrevPar = nullptr;
  PrevLine = nullptr;
  RunAttr = nullptr;
  CurLine = FromLine;
  if (CurLine == nullptr) {
    CurLine = FromPar->FirstLine;
    FromPos = 0;
  }
  if (ToPar == nullptr) ToLine = nullptr;
  CharsTotal = 0;
  for (const TParagraph* p = FromPar; p != nullptr && p != ToPar; p = p->Next)
    for (const TLine* l = p->FirstLine; l != nullptr; l = l->Next) CharsTotal += l->Length;
  TProgressGauge gauge(*RtfText, 0, CharsTotal);
  CurPar = FromPar;
  bool firstLine = true;
  std::uint8_t result = kWriteDone;
  // Every event's answer is checked at once: the first failure is the walk's result.
  auto failed = [&](std::uint8_t r) {
    result = r;
    return r != kWriteDone;
  };
  while (CurPar != nullptr) {
    CurChar = 0;
    if (failed(WriteParStart())) return result;
    for (; CurLine != nullptr; CurLine = CurLine->Next) {
      const int start = firstLine ? FromPos : 0;
      if (CurPar == ToPar && CurLine == ToLine) {
        if (failed(WriteLinePart(start, ToPos))) return result;
        break;
      }
      if (failed(WriteLinePart(start, CurLine->Length))) return result;
      firstLine = false;
      CharsDone += CurLine->Length;
      PrevLine = CurLine;
      if (failed(WriteLineEnd())) return result;
    }
    if (CurPar == ToPar) {
      MoreParagraphs = false;
      if (CurPar->Flags & parInTable) failed(WriteParEnd());
      return result;
    }
    MoreParagraphs = CurPar->Next != nullptr;
    if (failed(WriteParEnd())) return result;
    PrevPar = CurPar;
    CurPar = CurPar->Next;
    if (CurPar != nullptr) CurLine = CurPar->FirstLine;
    gauge.Step(CharsDone);
  }
  return result;
}
