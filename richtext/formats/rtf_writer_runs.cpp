#include <algorithm>

#include "base/double_byte_code_page.h"
#include "base/memory_stream.h"
#include "base/scoped_value.h"
#include "richtext/formats/rtf_anchor_words.h"
#include "richtext/formats/rtf_writer.h"
#include "richtext/formats/script_fonts.h"
#include "richtext/model/no_break_chars.h"
#include "richtext/model/text_fields.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

constexpr std::size_t kCharsFlushSize = 90;

// A byte of text that goes out as it is, outside literal RTF code and double-byte text.
bool IsLiteralByte(char c) {
  const auto b = static_cast<std::uint8_t>(c);
  return b >= ' ' && b <= '~' && c != '\\' && c != '{' && c != '}';
}
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kLastDropped = 3;  // 0 to 3 are never text (1 stands for an object)
constexpr int kDefaultHalfPoints = 20;
// Runs whose words open a field or literal code: each writes its own.
constexpr WrtStyle kRunsWithFields = afsIsInsertpoint | afsAutomatic | afsIsRTFCode;

// A word of a field instruction. Readers end a word at a blank and take a backslash outside quotes
// for the start of a switch, so such words go in quotes.
std::string FieldWord(std::string_view text) {
  std::string word = TWPRTFWriter::EscapeText(text);
  if (text.find_first_of(" \\") == std::string_view::npos) return word;
  return '"' + word + '"';
}

}  // namespace

bool TWPRTFWriter::CloseInsertPointField(bool force) {
  if (!InsertFieldOpen && !InsertPointPlain) return false;
  if (!force && CurAttr != nullptr && (CurAttr->Style & afsAutomatic) && !SkipAutomaticText) return false;
  Put(InsertPointPlain ? "\\inaut0" : "}}");
  EndRunWords();
  InsertPointPlain = false;
  InsertFieldOpen = false;
  AutomaticOpen = false;
  return true;
}

void TWPRTFWriter::Bookmarks(const TAttr& attr) {
  const bool marked = (attr.Style & afsBookmark) != 0;
  std::string name;
  if (marked) {
    name = attr.Tag < RtfText->BookmarkNames.Count() ? RtfText->BookmarkNames[attr.Tag]
                                                     : "BM" + std::to_string(attr.Tag);
  }
  if (BookmarkOpen && (!marked || name != BookmarkName)) {
    Put("{\\*\\bkmkend " + EscapeText(BookmarkName) + "}");
    BookmarkOpen = false;
    BookmarkName.clear();
  }
  if (marked && !BookmarkOpen) {
    Put("{\\*\\bkmkstart " + EscapeText(name) + "}");
    BookmarkName = name;
    BookmarkOpen = true;
  }
}

void TWPRTFWriter::CharacterWords(const TAttr& attr) {
  const bool extended = RtfText->ExtendedColorMode;
  PutNumber("\\f", attr.Font);
  PutNumber("\\fs", attr.Size != 0 ? attr.Size * 2 : kDefaultHalfPoints);
  const std::uint8_t color = extended ? MappedColor(attr.Color) : TextColorOf(attr, false);
  const std::uint8_t back = extended ? MappedColor(attr.BGColor) : BackgroundColorOf(attr, false);
  PutNumber("\\cf", color);
  // Word and LibreOffice leave \cb aside and show \highlight; RichEdit and our reader read either.
  if (back != 0) {
    PutNumber("\\cb", back);
    PutNumber("\\highlight", back);
  }
  static constexpr struct {
    WrtStyle Bit;
    const char* Word;
  } kWords[] = {{afsBold, "\\b"},  {afsUnderline, "\\ul"}, {afsHyperLink, "\\uldb"},  {afsSuper, "\\super"},
                {afsSub, "\\sub"}, {afsItalic, "\\i"},     {afsStrikeOut, "\\strike"}};
  // A link field's result is a link to every reader, ours included, so the look of one is left out.
  for (const auto& word : kWords)
    if ((attr.Style & word.Bit) && !(word.Bit == afsHyperLink && LinkFieldOpen_)) Put(word.Word);
  if ((attr.Style & afsProtected) && !ClipboardCopy) Put("\\shad");
  // Not every reader ends hidden text at \plain, so the first shown run after hidden ones says so.
  const bool hidden = (attr.Style & afsHidden) != 0;
  if (hidden)
    Put("\\v");
  else if (LastRunHidden)
    Put("\\v0");
  LastRunHidden = hidden;
}

std::uint8_t TWPRTFWriter::WriteAttributes() {
  const TAttr& attr = *CurAttr;
  const bool rtfCode = (attr.Style & afsIsRTFCode) != 0;
  if (InRtfCode) {
    if (rtfCode) return kWriteDone;
    Put("\\wprtf0");
    InRtfCode = false;
  }
  if (LinkFieldOpen_ && (attr.Style & afsHyperLink) == 0) CloseLinkField();
  if (LinkAddressLeft_ > 0 && SkipsLinkAddress(attr)) return kWriteDone;
  if (RunWordsInForce(attr)) return kWriteDone;
  const char c = CurLine->Text[static_cast<std::size_t>(CurChar)];
  if (c != 0) CloseInsertPointField();
  Bookmarks(attr);
  if (!LinkFieldOpen_ && (attr.Style & afsHyperLink)) OpenLinkField();
  Put("\\plain");
  ResetAutomaticText();
  const bool automatic = (attr.Style & afsAutomatic) != 0 && !SkipAutomaticText;
  if (!InsertPointPlain && automatic && !InsertFieldOpen) {
    AutomaticTextWord(attr, "\\inaut1");
    AutomaticOpen = true;
  }
  CharacterWords(attr);
  if (rtfCode) {
    Put("\\wprtf1");
    InRtfCode = true;
  }
  if (!SkipInsertPoints && (attr.Style & afsIsInsertpoint) && c != 0) InsertPoint(attr);
  if (!SkipAutomaticText && automatic && !InsertFieldOpen && InsertPointPlain && !SkipInsertPoints)
    AutomaticTextWord(attr, "\\inaut");
  Delimit();
  RunWords_ = attr;
  RunWordsWritten_ = (attr.Style & kRunsWithFields) == 0 && !InsertFieldOpen && !InsertPointPlain;
  return Flush();
}

bool TWPRTFWriter::RunWordsInForce(const TAttr& attr) const {
  return RunWordsWritten_ && (attr.Style & kRunsWithFields) == 0 && !InsertFieldOpen && !InsertPointPlain &&
         SameRun(RunWords_, attr);
}

// Automatic text outside a merge field keeps its insert point's key: the insert-point word gives the
// run the key, and the automatic-text word that follows turns it into automatic text keeping it.
void TWPRTFWriter::AutomaticTextWord(const TAttr& attr, const char* word) {
  if (attr.Tag != 0) PutNumber("\\inspnt", attr.Tag);
  Put(word);
}

// A named insert point is a merge field whose result is the insert-point character and the automatic
// text that follows it; the result stays open until a run that is not automatic text.
void TWPRTFWriter::InsertPoint(const TAttr& attr) {
  CloseInsertPointField(true);
  EndRunWords();
  std::string name;
  GetListItemName(RtfText->TagNames, attr.Tag, name);
  if (name.empty()) {
    PutNumber("\\inspnt", attr.Tag);
    InsertPointPlain = true;
    return;
  }
  Put("{\\field{\\*\\fldinst{MERGEFIELD " + FieldWord(name) + " }}{\\fldrslt ");
  // The result is the insert point's letter; a pair goes whole, in hex as WriteChars has it.
  const int length = RunLength(CurLine->Length - CurChar);
  const std::string_view letter(CurLine->Text.get() + CurChar, static_cast<std::size_t>(length));
  if (length == 1) {
    Put(EscapeText(letter));
  } else {
    for (const char byte : letter) {
      Put("\\'");
      WriteHexByte(Buf_, static_cast<std::uint8_t>(byte));
    }
  }
  // The walk steps over the characters the field took.
  CharsDone += length;
  InsertFieldOpen = true;
  const bool automaticFollows =
      CurChar + length < CurLine->Length && (CurAttr[length].Style & afsAutomatic) && !SkipAutomaticText;
  if (!automaticFollows) CloseInsertPointField(true);
}

std::uint8_t TWPRTFWriter::WriteChars(int count) {
  if (count <= 0) return kWriteDone;
  if (const int address = LinkAddressLeft_ > 0 ? TakeLinkAddress(count) : 0; address > 0) {
    const TScopedValue<std::int32_t> at(CurChar, CurChar + address);
    const TScopedValue<const TAttr*> attr(CurAttr, CurAttr + address);
    return WriteChars(count - address);
  }
  const bool rtfCode = InRtfCode;
  const bool cell = (CurPar->Flags & parInTable) != 0;
  const TStoreOptions options = RtfText->Header.StoreOptions;
  const char* text = CurLine->Text.get() + CurChar;
  // A pair's second byte may be an ASCII letter or a backslash: it goes in hex beside its first.
  const TDoubleByteCodePage* wide =
      CurAttr != nullptr ? DoubleBytePageOfFont(*RtfText, CurAttr->Font) : nullptr;
  bool secondByte = false;
  for (int i = 0; i < count; ++i) {
    // Most of a text is bytes that go out as they are: a run of them goes at once.
    if (wide == nullptr) {
      int end = i;
      while (end < count && (rtfCode || IsLiteralByte(text[end]))) ++end;
      if (end > i) {
        Buf_.append(text + i, static_cast<std::size_t>(end - i));
        i = end - 1;
        if (Buf_.size() > kCharsFlushSize)
          if (const std::uint8_t result = Flush(); result != kWriteDone) return result;
        continue;
      }
    }
    const char c = text[i];
    const auto b = static_cast<std::uint8_t>(c);
    // Both bytes of a pair lie above the dropped control bytes, so they reach the hex branch.
    const bool pairByte = !rtfCode && (secondByte || (wide != nullptr && wide->IsLeadByte(b)));
    secondByte = pairByte && !secondByte;
    const bool special = !pairByte && (c == '\\' || c == '{' || c == '}');
    // Literal RTF code goes out byte for byte: the reader keeps it unread up to "\wprtf0".
    if (rtfCode || (!pairByte && b >= ' ' && b <= '~' && !special)) {
      Buf_ += c;
    } else if (special) {
      Buf_ += '\\';
      Buf_ += c;
    } else if (b == kTab) {
      const bool decimal = i == 0 && CurChar == 0 && RtfText->HasSingleDecimalTab(CurPar, CurLine);
      Put(decimal ? "\\wptab " : "\\tab ");
    } else if (b == kLineFeed) {
      if ((options & soNewParInTableCell) && cell)
        Put("\\par ");
      else if ((options & soHardLineBreaks) == 0)
        Put("\\line ");
    } else if (c == kNoBreakHyphen) {
      Put("\\_");
    } else if (c == kNarrowNoBreakSpace) {
      // The no-break space for readers that do not know the character.
      Put("\\u8239\\'a0");
    } else if (b > kLastDropped) {
      static constexpr char kHex[] = "0123456789abcdef";
      Put("\\'");
      Buf_ += kHex[b >> 4];
      Buf_ += kHex[b & 15];
    }
    if (Buf_.size() > kCharsFlushSize)
      if (const std::uint8_t result = Flush(); result != kWriteDone) return result;
  }
  return Flush();
}

std::uint8_t TWPRTFWriter::WriteObject(std::uint16_t number, TWPObjectBase* object) {
  TTextObj* placement = nullptr;
  if (object != nullptr) {
    for (TTextObj* record = RtfText->FirstObject(); record != nullptr; record = record->Next)
      if (record->Object == object && record->Id == number) placement = record;
  } else {
    placement = RtfText->FindObject(number);
  }
  if (placement == nullptr || placement->Object == nullptr) return kWriteDone;
  EndRunWords();
  auto* field = dynamic_cast<TWPObjectField*>(placement->Object);
  if (field != nullptr && dynamic_cast<TWPTagField*>(field) == nullptr) {
    Put("{\\field{\\*\\fldinst{" + FieldWord(field->FieldName) + " " + FieldWord(field->FieldMask) + "}}}");
    return Flush();
  }
  auto* wpObject = dynamic_cast<TWPObject*>(placement->Object);
  if (wpObject == nullptr) return kWriteDone;
  const int savedWidth = wpObject->WidthTW;
  const int savedHeight = wpObject->HeightTW;
  wpObject->WidthTW = placement->WidthTW;
  wpObject->HeightTW = placement->HeightTW;
  // The object writes where it stands from the placement at hand.
  const TScopedValue<TTextObj*> record(wpObject->Record, placement);
  const TWPObjectWriteRTFMode mode = wpObject->WriteRTFMode;
  const TWPObjectWriteRTFModeGlobal global = Io() != nullptr ? Io()->WriteObjectMode : wobDependingOnObject;
  const bool tagField = field != nullptr;
  const bool privateForm = ((mode == wobOnlyStandard || mode == wobBoth) && global == wobDependingOnObject) ||
                           global == wobStandard || global == wobStandardAndRTF || tagField;
  const bool ownForm =
      !tagField && (((mode == wobOnlyRTF || mode == wobBoth) && global == wobDependingOnObject) ||
                    global == wobRTF || global == wobStandardAndRTF);
  std::uint8_t result = Flush();
  if (result == kWriteDone && privateForm) result = PrivateObjectForm(*wpObject, *placement);
  if (result == kWriteDone && ownForm) {
    wpObject->WriteRTF(*this);
    result = Status != kWriteDone ? Status : Flush();
  }
  wpObject->WidthTW = savedWidth;
  wpObject->HeightTW = savedHeight;
  return result;
}

std::uint8_t TWPRTFWriter::PrivateObjectForm(TWPObject& object, const TTextObj& placement) {
  TMemoryStream data;
  object.SaveObject(data);
  Put("{\\*\\wpobjdata" + RtfAnchorWords(placement) + "{");
  std::uint8_t result = Flush();
  const std::string_view bytes = data.View();
  if (result == kWriteDone)
    result = WriteHexData(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  Put("}}");
  const std::uint8_t closed = Flush();
  return result != kWriteDone ? result : closed;
}

// The footnote's text is plain, so it is escaped like its mark; its font is font 0, which every
// written font table has. The number is always written: 0 stands for a footnote without number.
std::uint8_t TWPRTFWriter::WriteFootnote(std::uint16_t number) {
  const TFootnoteRec* note = RtfText->FindFootnote(number);
  if (note == nullptr) return kWriteDone;
  EndRunWords();
  // The character in the text is the footnote's; a reader takes it as the mark.
  const char own = CurLine->Text[static_cast<std::size_t>(CurChar)];
  const std::string mark = EscapeText(std::string_view(&own, 1));
  PutNumber("{\\cs16\\super " + mark + "{\\*\\footnote \\wpfnnr", note->WithoutNumber ? 0 : note->Number);
  Put(" \\pard\\plain\\s15\\f0\\fs20 {\\cs16\\super " + mark + "}");
  Put(EscapeText(note->Text));
  Put("}}");
  return Flush();
}
