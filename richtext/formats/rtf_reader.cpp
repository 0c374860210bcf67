#include "richtext/formats/rtf_reader.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>

#include "base/code_page.h"
#include "base/exception.h"
#include "base/scoped_value.h"
#include "base/stream.h"
#include "richtext/formats/bullet_glyphs.h"
#include "richtext/formats/charset_decoder.h"
#include "richtext/formats/rtf_control_words.h"
#include "richtext/model/no_break_chars.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/wp_defs.h"
#include "richtext/model/wprtf_text.h"

using namespace rtf;

namespace {

// Letters of a control word beyond this many are read and dropped.
constexpr std::size_t kMaxWordLetters = 29;
constexpr std::size_t kMaxFontName = 255;
constexpr std::string_view kRtfCodeEnd = "\\wprtf0";
// Results that end the byte loop without marking the read as failed.
constexpr int kStop = 1;
constexpr int kNoGroup = 2;
constexpr int kUnknownKind = 3;
// More fallback bytes per character than any writer gives; a larger \uc is taken as this.
constexpr int kMaxUnicodeFallback = 16;
constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr std::size_t kMaxMergeText = 32000;  // as much as a line record holds
constexpr int kUnicodeRange = 0x10000;
constexpr int kBullet = 0x2022;
constexpr int kFirstHighSurrogate = 0xD800;
constexpr int kFirstLowSurrogate = 0xDC00;
constexpr int kLastLowSurrogate = 0xDFFF;
constexpr int kFirstBeyondBmp = 0x10000;
constexpr int kFirstNonAscii = 0x80;
constexpr int kUnknownChar = '?';

bool IsLetter(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A byte of text that stands for itself; the others end a run of text.
constexpr int kLastControlByte = 3;
static_assert(kObjectChar <= kLastControlByte);

bool IsPlainTextByte(int c) {
  return c >= ' ' && c != '\\' && c != '{' && c != '}';
}

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// The high bit of each of the eight bytes of `word` below `limit` (at most 128), and maybe of some
// bytes after the first of them: the lowest bit set always marks the first such byte, since only a
// byte below the limit borrows from the byte after it.
constexpr std::uint64_t BytesBelow(std::uint64_t word, std::uint8_t limit) {
  return (word - kEveryByte * limit) & ~word & kHighBits;
}

constexpr std::uint64_t BytesEqual(std::uint64_t word, std::uint8_t value) {
  return BytesBelow(word ^ (kEveryByte * value), 1);
}

// From `from`, the first byte that ends a run of text (a control byte, a backslash or a brace), or
// `to`. Text is most of a file, so it is looked at eight bytes to a step where the bytes' order in a
// word allows it.
std::size_t PlainTextEnd(const std::uint8_t* data, std::size_t from, std::size_t to) {
  if constexpr (std::endian::native == std::endian::little) {
    for (; from + sizeof(std::uint64_t) <= to; from += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, data + from, sizeof word);
      const std::uint64_t ends =
          BytesBelow(word, ' ') | BytesEqual(word, '\\') | BytesEqual(word, '{') | BytesEqual(word, '}');
      if (ends != 0) return from + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
    }
  }
  while (from < to && IsPlainTextByte(data[from])) ++from;
  return from;
}

}  // namespace

TWPRtfReader::TWPRtfReader() {
  RecycleFollowLines_ = true;
}

int TWPRtfReader::Parse(TStream& stream, TParagraph*& first) {
  Result = kReadDone;
  if (Header == nullptr || RtfText == nullptr) {
    Result = kReadFailed;
    throw Exception("Wrong Arguments in\tTWPRTFReader");
  }
  const bool wholeLoad = CurPar != nullptr;
  WholeLoad_ = wholeLoad;
  const bool pageToHeader = wholeLoad && (Header->LoadOptions & loIgnorePageSize) == 0;
  Page_ = {Header->GetPageWidth(),      Header->GetPageHeight(),
           Header->GetLeftMargin(),     Header->GetRightMargin(),
           Header->GetTopMargin(),      Header->GetBottomMargin(),
           Header->GetDefaultTabstop(), Header->GetMarginHeader(),
           Header->GetMarginFooter(),   false,
           Header->GetLandscape()};
  if (pageToHeader && Page_.Landscape) {
    std::swap(Page_.Width, Page_.Height);
    Page_.Landscape = false;
  }
  if (Stream == nullptr) SetStream(&stream);
  DefaultColors_.reset();
  DefaultColors_.set(0);
  CurrentAttr.Size = kFormatDefaultPoints;
  DefaultFontEntry_ = 0;
  CurrentAttr.Color = 0;
  CurrentAttr.BGColor = 0;
  TabReset_ = wholeLoad;
  RtfText->FormattedLines = false;
  StartInOwnParagraph(kFirstLineRoom);
  InitialLineRoom = kLineRoom;
  FollowLineRoom = kContinuedLineRoom;
  if (CurLine->Capacity < kFirstLineRoom) RtfText->ResizeLine(CurLine, kFirstLineRoom);
  UnmarkedEnd_.Restart(CurLine, LinePos);
  first = CurPar;
  FirstPar_ = CurPar;
  Groups_.clear();
  OuterFields_.clear();
  EndedPars_.clear();
  DeepGroups_ = 0;
  DeepSkipFrom_ = 0;
  TabKind_ = 0;
  Footnote_ = nullptr;
  ObjectRead_ = false;
  TProgressGauge gauge(*RtfText, stream.Position(), stream.Size());
  const TScopedValue<TProgressGauge*> progress(Gauge_, &gauge);
  UnicodeFallback_ = 1;
  UnicodeSkip_ = 0;
  Lossy_ = false;
  Decoder_.Reset();
  ResetScriptFonts();
  ListTable_.Clear();
  ParList_ = ParListLevel_ = 0;
  PreviousItem_ = CurrentItem_ = {};
  CurrentItemPar_ = nullptr;
  try {
    ReadLoop();
  } catch (...) {
    Finish(pageToHeader);
    Result = kReadFailed;
    throw;
  }
  Finish(pageToHeader);
  // A file that ends inside its outer group, or inside binary data, lacks what the rest would have
  // brought: the caller must not take it for the whole file and save over it.
  // A character the document's code page lacks is not there as it was written either.
  if (Result == kReadDone &&
      (InputState_ == isBinary || (GroupOpened_ && !Groups_.empty()) || Lossy_ || Decoder_.Lossy()))
    Result = kReadPartly;
  return 0;
}

void TWPRtfReader::Finish(bool pageToHeader) {
  SyncStream();
  // A file cut short still gives its last paragraph the properties it set.
  if (!Groups_.empty()) TakeTemplateAtFileEnd();
  EndSpecialText();
  TrimLines();
  // One walk over the read paragraphs. A long document's records no longer fit the caches, so each
  // is asked for a few records before it is reached.
  constexpr std::size_t kFetchAhead = 8;
  StartEndingBrokenRows(FirstPar_);
  std::size_t index = 0;
  for (TParagraph* par = FirstPar_; par != nullptr; par = par->Next, ++index) {
    if (index + kFetchAhead < EndedPars_.size()) __builtin_prefetch(EndedPars_[index + kFetchAhead], 1);
    EndBrokenRowAt(par);
    par->Flags |= parNeedsReformat;
    par->RightIndent = std::max<std::int16_t>(par->RightIndent, 0);
  }
  ParseFinished(FirstPar_);
  Stream = nullptr;
  if (!pageToHeader) return;
  Header->BeginUpdate();
  Header->SetLandscape(false);
  Header->SetPageWidth(Page_.PortraitWidth());
  Header->SetPageHeight(Page_.PortraitHeight());
  Header->SetLeftMargin(Page_.Left);
  Header->SetRightMargin(Page_.Right);
  Header->SetTopMargin(Page_.Top);
  Header->SetBottomMargin(Page_.Bottom);
  Header->SetDefaultTabstop(Page_.DefaultTab);
  Header->SetMarginHeader(Page_.MarginHeader);
  Header->SetMarginFooter(Page_.MarginFooter);
  Header->SetLandscape(Page_.Landscape);
  Header->EndUpdate();
}

void TWPRtfReader::ReadLoop() {
  for (int c = ReadByte(); c >= 0; c = ReadByte()) {
    StepProgress();
    int result = 0;
    if (Destination_ == dsPictureData && InputState_ == isNormal && HexDigit(c) >= 0) {
      PictureHexDigit(HexDigit(c));
      continue;
    }
    if (Destination_ == dsColorTable && c == ';' && InputState_ == isNormal) {
      ColorTableEntry();
      continue;
    }
    if (InputState_ == isBinary || InputState_ == isQuotedFile) {
      result = DoSpecialChar(c);
    } else if (RtfCodeRun_) {
      result = MatchRtfCodeEnd(static_cast<std::uint8_t>(c));
    } else {
      // After \' a byte that is no hexadecimal digit drops the escape and is read as usual.
      if (InputState_ == isHex) {
        if (const int digit = HexDigit(c); digit >= 0) {
          if (HexHigh_ < 0) {
            HexHigh_ = digit;
            continue;
          }
          InputState_ = isNormal;
          result = FileChar(HexHigh_ * 16 + digit);
          if (result != 0) break;
          continue;
        }
        InputState_ = isNormal;
      }
      switch (c) {
        case 0:  // skipped: callers cut zero-terminated data themselves
        case '\t':
        case '\n':
        case '\r':
          break;
        case '\\':
          result = Destination_ == dsFieldInstruction ? ReadInstructionEscape() : ReadControlWord();
          break;
        case '{':
          GroupOpened_ = true;
          result = PushGroup();
          break;
        case '}':
          result = PopGroup();
          break;
        default:
          if (TextRunFollows(c))
            PutTextRun();
          else
            result = FileChar(c);
      }
    }
    if (result != 0) break;
    if (GroupOpened_ && Groups_.empty()) break;
  }
}

int TWPRtfReader::ReadInstructionEscape() {
  const int c = ReadByte();
  if (c < 0) return kStop;
  if (c != '\'') {
    UnreadByte();
    ReadControlWord();
    return 0;
  }
  // Field instructions carry \' with digits of either case.
  int value = 0;
  for (int i = 0; i < 2; ++i) {
    const int d = ReadByte();
    const int digit = HexDigit(d);
    if (digit < 0) {
      if (d >= 0) UnreadByte();
      break;
    }
    value = value * 16 + digit;
  }
  return FileChar(value);
}

int TWPRtfReader::ReadControlWord() {
  int c = ReadByte();
  if (c < 0) return kStop;
  if (!IsLetter(c)) {
    const char symbol = static_cast<char>(c);
    LastParameterGiven_ = false;
    return DoControlWord(std::string_view(&symbol, 1), 0, false);
  }
  std::array<char, kMaxWordLetters> letters{};
  std::size_t length = 0;
  for (; IsLetter(c); c = ReadByte())
    if (length < letters.size()) letters[length++] = static_cast<char>(c);
  bool negative = false;
  if (c == '-') {
    negative = true;
    c = ReadByte();
    if (c < 0) return kStop;
  }
  // Parameters saturate at 32 bits, however many digits follow.
  std::int64_t value = 0;
  bool given = false;
  for (; c >= '0' && c <= '9'; c = ReadByte()) {
    given = true;
    value = std::min<std::int64_t>(value * 10 + (c - '0'), std::int64_t{INT_MAX} + 1);
  }
  if (negative) value = -value;
  value = std::clamp<std::int64_t>(value, INT_MIN, INT_MAX);
  if (c >= 0 && c != ' ') UnreadByte();
  LastParameter_ = static_cast<std::int32_t>(value);
  LastParameterGiven_ = given;
  return DoControlWord(std::string_view(letters.data(), length), LastParameter_, given);
}

int TWPRtfReader::DoControlWord(std::string_view word, int value, bool given) {
  // Every escape and control word among a \u's fallback counts as one of its characters.
  if (UnicodeSkip_ > 0 && word != "'") {
    --UnicodeSkip_;
    return 0;
  }
  if (word == "uc") {
    if (given) UnicodeFallback_ = std::clamp(value, 0, kMaxUnicodeFallback);
    return 0;
  }
  if (word == "u") return given ? UnicodeChar(value) : 0;
  if (word == "'") {
    InputState_ = isHex;
    HexHigh_ = -1;
    return 0;
  }
  // Escaped braces go where the destination sends characters; the hard space is the no-break space
  // of a page the run's font may take.
  if (word == "{" || word == "}") return DoSpecialChar(word[0]);
  if (word == "~") {
    bool placed = false;
    return PutCodePoint(kNoBreakSpace, placed);
  }
  // Not in the table: the automatic footnote mark of other writers.
  if (word == "chftn") {
    if (Destination_ != dsSkip) FootnoteMarkWord();
    return 0;
  }
  const TControlWord* entry = FindControlWord(word);
  if (PastDepthLimit()) return DeepControlWord(entry, word, value, given);
  if (entry == nullptr) {
    if (Ignorable_) Destination_ = dsSkip;
    Ignorable_ = false;
    return 0;
  }
  Ignorable_ = false;
  switch (entry->Kind) {
    case kwChar:
      return DoSpecialChar(entry->Action);
    case kwDestination:
      return BeginDestination(entry->Action, entry->UseDefault ? entry->Default : value);
    case kwProperty:
      return DoProperty(word, entry->Action, entry->UseDefault || !given ? entry->Default : value);
    case kwSpecial:
      return DoSpecial(entry->Action);
  }
  return kUnknownKind;
}

int TWPRtfReader::UnicodeChar(int value) {
  if (Destination_ == dsSkip) return 0;
  // Writers give characters above 32767 as negative numbers.
  int codePoint = value < 0 ? value + kUnicodeRange : value;
  // A marker text's character is no letter of the document: a bullet's shape no page holds is
  // still a bullet, drawn as the list's level gives it.
  if (Destination_ == dsLevelText) ListTable_.LevelTextCodePoint(static_cast<char32_t>(codePoint));
  if (IsBulletGlyph(static_cast<char32_t>(codePoint))) codePoint = kBullet;
  if (Destination_ == dsLevelText) {
    ListTable_.LevelTextChar(codePoint > 0 && codePoint < kFirstNonAscii ? codePoint : '?');
    UnicodeSkip_ = UnicodeFallback_;
    return 0;
  }
  // A character beyond the first 65536 comes as two halves; the first waits for the second, so that
  // the pair is one character (and one fallback) rather than two.
  if (codePoint >= kFirstHighSurrogate && codePoint < kFirstLowSurrogate) {
    HighSurrogate_ = static_cast<char32_t>(codePoint);
    Lossy_ = true;
    UnicodeSkip_ = UnicodeFallback_;
    return 0;
  }
  if (codePoint >= kFirstLowSurrogate && codePoint <= kLastLowSurrogate && HighSurrogate_ != 0)
    codePoint = kFirstBeyondBmp + static_cast<int>((HighSurrogate_ - kFirstHighSurrogate) << 10) +
                (codePoint - kFirstLowSurrogate);
  HighSurrogate_ = 0;
  if (codePoint < 0) {
    Lossy_ = true;
    return 0;
  }
  bool placed = false;
  const int result = PutCodePoint(static_cast<char32_t>(codePoint), placed);
  if (placed) UnicodeSkip_ = UnicodeFallback_;
  return result;
}

int TWPRtfReader::PutCodePoint(char32_t codePoint, bool& placed) {
  std::uint8_t font = CurrentAttr.Font;
  std::string bytes;
  // Only text that keeps its fonts can take a font of another character set.
  const bool fonted = Destination_ == dsBody || Destination_ == dsHeader || Destination_ == dsFooter ||
                      Destination_ == dsFieldResult || Destination_ == dsFootnote;
  // A combining mark after a letter of the text makes one precomposed letter with it.
  const bool inLines = Destination_ == dsBody || Destination_ == dsHeader || Destination_ == dsFooter;
  if (inLines && !NoText_ && ComposeWithLastLetter(codePoint)) {
    placed = true;
    return 0;
  }
  if (fonted) {
    placed = PlaceCodePoint(codePoint, font, bytes);
  } else {
    std::uint8_t byte = 0;
    placed = TScriptFonts::ByteIn(*Header, codePoint, font, byte);
    bytes.assign(1, static_cast<char>(byte));
  }
  if (!placed && Destination_ == dsFieldInstruction) {
    placed = true;
    return PercentEncodedInstruction(codePoint);
  }
  if (!placed) {
    Lossy_ = true;
    return 0;
  }
  const TScopedValue<std::uint8_t> runFont(CurrentAttr.Font, font);
  for (const char byte : bytes)
    if (const int result = DoSpecialChar(static_cast<std::uint8_t>(byte)); result != 0) return result;
  return 0;
}

// A link's address keeps a letter no code page of the run holds as a web address does: its UTF-8
// bytes, each written "%hh". The address leads to the same place, and nothing of it is lost.
int TWPRtfReader::PercentEncodedInstruction(char32_t codePoint) {
  char utf8[4];
  int count = 0;
  if (codePoint < 0x800) {
    utf8[count++] = static_cast<char>(0xC0 | codePoint >> 6);
  } else {
    if (codePoint < 0x10000) {
      utf8[count++] = static_cast<char>(0xE0 | codePoint >> 12);
    } else {
      utf8[count++] = static_cast<char>(0xF0 | codePoint >> 18);
      utf8[count++] = static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
    }
    utf8[count++] = static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
  }
  utf8[count++] = static_cast<char>(0x80 | (codePoint & 0x3F));
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (int i = 0; i < count; ++i) {
    const auto byte = static_cast<std::uint8_t>(utf8[i]);
    for (const char c : {'%', kHex[byte >> 4], kHex[byte & 0xF]})
      if (const int result = DoSpecialChar(c); result != 0) return result;
  }
  return 0;
}

int TWPRtfReader::DoSpecial(int action) {
  if (action == sBinary) {
    // A count that is missing or negative skips nothing; bytes that are not there are not waited for.
    BinaryCount_ = LastParameterGiven_ ? std::max(0, LastParameter_) : 0;
    if (BinaryCount_ > 0) InputState_ = isBinary;
    return 0;
  }
  if (Destination_ == dsSkip) return 0;
  switch (action) {
    case sHexChar:
      InputState_ = isHex;
      HexHigh_ = -1;
      return 0;
    case sIgnorable:
      Ignorable_ = true;
      return 0;
    default:
      return kUnknownKind;
  }
}

int TWPRtfReader::PushGroup() {
  if (PastDepthLimit() || static_cast<int>(Groups_.size()) >= kMaxGroupDepth) {
    OpenDeepGroup();
    return 0;
  }
  if (Destination_ == dsBody) UnmarkedEnd_.GroupOpening(CurLine, LinePos, Depth());
  TGroup& group = Groups_.emplace_back();
  group.Attr = CurrentAttr;
  CopyParagraphImage(group.Template, ParTemplate);
  group.Destination = Destination_;
  group.InputState = InputState_;
  group.InTable = InTable_;
  group.TabReset = TabReset_;
  group.NoText = NoText_;
  group.UnicodeFallback = UnicodeFallback_;
  group.EastAsianPage = ScriptFonts_.EastAsianPage();
  InputState_ = isNormal;
  UnicodeSkip_ = 0;
  if (Destination_ == dsStyleSheet && Depth() == StyleSheetDepth_ + 1) StartStyleEntry();
  return 0;
}

int TWPRtfReader::PopGroup() {
  if (PastDepthLimit()) {
    CloseDeepGroup();
    return 0;
  }
  if (Groups_.empty()) return kNoGroup;
  TGroup& group = Groups_.back();
  // A file that ends without a paragraph mark still gives its last paragraph the properties it set.
  if (Groups_.size() == 1)
    TakeTemplateAtFileEnd();
  else if (Destination_ == dsBody && group.Destination == dsBody && !InTable_ &&
           UnmarkedEnd_.GroupClosing(CurLine, LinePos, Depth())) {
    CopyParagraphImage(Settled_, ParTemplate);
    TakeTemplate(CurPar, false, Settled_);
  }
  if (Destination_ == dsStyleSheet && Depth() == StyleSheetDepth_ + 1) {
    EndStyleEntry();
    StartStyleEntry();
  }
  // A field inside another's result ends with its group, in the outer result's destination.
  if (!OuterFields_.empty() && OuterFields_.back().Depth == Groups_.size()) EndInnerField();
  if (Destination_ != group.Destination)
    if (const int result = EndDestination(Destination_); result != 0) return result;
  if (Destination_ == dsFieldInstruction) Field_.Attr = CurrentAttr;
  CurrentAttr = group.Attr;
  CopyParagraphImage(ParTemplate, group.Template);
  if (NumberGroup_ && static_cast<int>(Groups_.size()) == NumberGroupDepth_ && group.Destination == dsBody)
    EndNumberingGroup();
  Destination_ = group.Destination;
  InputState_ = group.InputState;
  TabReset_ = group.TabReset;
  NoText_ = group.NoText;
  UnicodeFallback_ = group.UnicodeFallback;
  ScriptFonts_.SetEastAsianPage(group.EastAsianPage);
  UnicodeSkip_ = 0;
  if (group.RowStarted && RowOpen_) UpdateTableDef();
  InTable_ = group.InTable;
  if (CellBordersTouched_) CurPar->Border = {};
  Groups_.pop_back();
  if (CurLine == CurPar->FirstLine && LinePos == 0) {
    CurPar->Shading = ParTemplate.Shading;
    CurPar->ShadingColor = ParTemplate.ShadingColor;
  }
  return 0;
}

void TWPRtfReader::TakeTemplateAtFileEnd() {
  // Paragraph words read directly into the paragraph too, so settled properties are put back over
  // what later words of closed groups left there.
  if (UnmarkedEnd_.FileEnding(CurLine, LinePos, Depth()))
    TakeTemplate(CurPar, false, ParTemplate);
  else if (UnmarkedEnd_.Settled())
    TakeTemplate(CurPar, false, Settled_);
  else if (CurPar != FirstPar_ && !InTable_)
    DropInheritedNumbering();
}

// The file's last paragraph mark ends its last paragraph, so nothing follows it in other readers. Our
// page keeps an empty paragraph there as it does after any last mark, but one that only took the
// numbering of the item before it would show one more item nobody wrote; it loses its number as an
// empty item does by Backspace. An empty end that names its list again stays an item.
void TWPRtfReader::DropInheritedNumbering() {
  CurPar->NumberStyle = 0;
  CurPar->NumberLevel = 0;
  CurPar->NumberCounter = 0;
}

int TWPRtfReader::Depth() const {
  return static_cast<int>(Groups_.size());
}

int TWPRtfReader::BeginDestination(int action, int value) {
  if (Destination_ == dsSkip) return 0;
  // A footnote keeps plain text: what other destinations inside it would put into the body or the
  // document is dropped.
  if (Destination_ == dsFootnote) {
    Destination_ = dsSkip;
    return 0;
  }
  if (BeginPageColorDestination(action)) return 0;
  const bool rich = CurLine->Attrs != nullptr;
  auto firstOnly = [&](const std::string& text, TDestination d) { Destination_ = text.empty() ? d : dsSkip; };
  switch (action) {
    case dFontTable:
      Destination_ = dsFontTable;
      FontEntry_ = 0;
      FontCharset_ = -1;
      FontName_.clear();
      break;
    case dColorTable:
      Destination_ = dsColorTable;
      ColorCount_ = 0;
      break;
    case dTitle:
      firstOnly(Header->Title, dsTitle);
      break;
    case dComment:
      firstOnly(Header->Comment, dsComment);
      break;
    case dSubject:
      firstOnly(Header->Subject, dsSubject);
      break;
    case dInitCode:
      firstOnly(Header->InitCode, dsInitCode);
      break;
    case dDatabases:
      firstOnly(Header->Databases, dsDatabases);
      break;
    case dField:
      if (rich) StartField();
      break;
    case dFieldInstruction:
      if (rich) StartFieldInstruction();
      break;
    case dBookmarkStart:
      StartBookmark();
      break;
    case dBookmarkEnd:
      EndBookmark();
      break;
    case dHeader:
    case dFooter:
      StartSpecialText(action == dHeader, value);
      break;
    case dNumbering:
    case dOutlineNumbering:
      Number_ = {};
      NumberLevel_ = action == dNumbering ? 0 : value;
      NumberGroup_ = true;
      OutlineGroup_ = action == dOutlineNumbering;
      NumberRestart_ = false;
      NumberStart_ = 1;
      NumberGroupDepth_ = static_cast<int>(Groups_.size());
      break;
    case dNumberTextAfter:
      Destination_ = dsNumberTextAfter;
      break;
    case dNumberTextBefore:
      Destination_ = dsNumberTextBefore;
      break;
    case dListTable:
    case dListOverrideTable:
    case dLevelText:
    case dListText:
      BeginListDestination(action);
      break;
    case dTableDefinition:
      Destination_ = dsTableName;
      TableName_.clear();
      TableDefLeft_ = 0;
      TableDefRight_ = 0;
      break;
    case dMergeText:
      Destination_ = dsMergeText;
      break;
    case dInfo:
      Destination_ = dsInfo;
      break;
    case dStyleSheet:
      StartStyleSheet();
      break;
    case dCellName:
    case dCellComment:
      Destination_ = !InTable_ ? dsSkip : action == dCellName ? dsCellName : dsCellComment;
      break;
    case dPicture:
      StartPicture();
      break;
    case dPictureFile:
      StartPictureFile();
      break;
    case dObjectData:
      StartPicture();
      ObjectData_ = true;
      break;
    case dBackground:
      StartPicture();
      BackgroundData_ = true;
      break;
    case dFootnote:
      if (rich)
        StartFootnote();
      else
        Destination_ = dsSkip;
      break;
    default:
      // Document strings the document has no place for are skipped whole.
      Destination_ = dsSkip;
  }
  return 0;
}

int TWPRtfReader::EndDestination(std::uint8_t destination) {
  switch (destination) {
    case dsTableName:
      AddTableDefinition();
      break;
    case dsPictureData:
      ReadPicture();
      break;
    case dsPictureFile:
      ReadLinkedPicture(PictureFile_);
      break;
    case dsFieldInstruction:
      EndFieldInstruction();
      break;
    case dsFieldResult:
      EndField();
      break;
    case dsBookmarkName:
      EndBookmarkName();
      break;
    case dsShapeName:
    case dsShapeValue:
      EndShapeProperty(destination);
      break;
    case dsFootnote:
      Footnote_ = nullptr;
      break;
    case dsHeader:
    case dsFooter:
      EndSpecialText();
      break;
    case dsStyleSheet:
      EndStyleSheet();
      break;
    case dsFontTable:
      // Text that names no font is in the file's default font, now that the table says which it is.
      if (!Groups_.empty())
        Groups_.back().Attr.Font = static_cast<std::uint8_t>(
            std::clamp(FontMap_[static_cast<std::size_t>(DefaultFontEntry_)], 0, 255));
      break;
    default:
      break;
  }
  return 0;
}

int TWPRtfReader::DoSpecialChar(int c) {
  if (InputState_ == isBinary) {
    if (--BinaryCount_ < 1) InputState_ = isNormal;
    return 0;
  }
  if (UnicodeSkip_ > 0) {
    --UnicodeSkip_;
    return 0;
  }
  switch (Destination_) {
    case dsFieldResult:
      FieldResultChar(c);
      break;
    case dsFieldInstruction:
      InstructionChar(c);
      break;
    case dsBookmarkName:
      BookmarkChar(c);
      break;
    case dsFootnote:
      FootnoteChar(c);
      break;
    case dsPictureFile:
      PictureFileChar(c);
      break;
    case dsBody:
    case dsHeader:
    case dsFooter:
    case dsTitle:
    case dsComment:
    case dsSubject:
    case dsInitCode:
    case dsDatabases:
      PutChar(c);
      break;
    case dsFontTable:
      FontTableChar(c);
      break;
    case dsNumberTextBefore:
    case dsNumberTextAfter:
      NumberTextChar(c);
      break;
    case dsTableName:
      if (TableName_.size() < kMaxFontName) TableName_ += static_cast<char>(c);
      break;
    case dsCellName:
    case dsCellComment:
      CellTextChar(c);
      break;
    case dsMergeText:
      if (std::string& text = MakeBandObject(CurPar)->Text; text.size() < kMaxMergeText)
        text += static_cast<char>(c);
      break;
    case dsStyleSheet:
      StyleSheetChar(c);
      break;
    case dsLevelText:
      ListTable_.LevelTextChar(c);
      break;
    case dsShapeName:
    case dsShapeValue:
      ShapeTextChar(c);
      break;
    default:
      break;
  }
  return 0;
}

void TWPRtfReader::PutChar(int c) {
  if (NoText_) return;
  switch (Destination_) {
    case dsTitle:
      Header->Title += static_cast<char>(c);
      return;
    case dsComment:
      Header->Comment += static_cast<char>(c);
      return;
    case dsSubject:
      Header->Subject += static_cast<char>(c);
      return;
    case dsInitCode:
      Header->InitCode += static_cast<char>(c);
      return;
    case dsDatabases:
      Header->Databases += static_cast<char>(c);
      return;
    default:
      break;
  }
  ObjectRead_ = false;
  if (c == kLineBreakChar) c = '\n';
  // A placeholder byte without an object behind it would name an object record that does not exist;
  // the other bytes up to 3 are no text either, and no writer puts them back.
  else if (c == 13 || c == 10 || c <= kLastControlByte)
    return;
  StoreChar(static_cast<std::uint8_t>(c), TextAttr());
}

TAttr TWPRtfReader::TextAttr() const {
  TAttr attr = CurrentAttr;
  if (Header->LoadOptions & loIgnoreFonts) attr.Font = static_cast<std::uint8_t>(DefaultFont);
  if (Header->LoadOptions & loIgnoreFontSize) attr.Size = static_cast<std::uint8_t>(DefaultSize);
  return attr;
}

bool TWPRtfReader::TextRunFollows(int c) const {
  const bool text = Destination_ == dsBody || Destination_ == dsHeader || Destination_ == dsFooter;
  return text && !NoText_ && UnicodeSkip_ == 0 && InputState_ == isNormal && IsPlainTextByte(c);
}

void TWPRtfReader::PutTextRun() {
  // Most bytes of a file are text: the run up to the next byte with a meaning is stored at once,
  // straight from the input buffer. The byte that started it was handed out already.
  const std::int32_t start = BufferPos - 1;
  const auto end = static_cast<std::int32_t>(PlainTextEnd(
      InputBuffer.data(), static_cast<std::size_t>(BufferPos), static_cast<std::size_t>(BufferFill)));
  BufferPos = end;
  ObjectRead_ = false;
  const std::string_view run(reinterpret_cast<const char*>(InputBuffer.data()) + start,
                             static_cast<std::size_t>(end - start));
  if (BytesAsTheyAre()) {
    StoreRun(run, TextAttr());
    return;
  }
  for (const char c : run) FileChar(static_cast<std::uint8_t>(c));
}

bool TWPRtfReader::BytesAsTheyAre() const {
  // A font of a character set of its own (a script's or a symbol set) has its bytes in that set.
  return Decoder_.Transparent() ||
         CodePageOfCharset(Header->Font(CurrentAttr.Font).Charset) != ActiveCodePage().Id();
}

int TWPRtfReader::FileChar(int c) {
  // The document's own no-break characters come only from the words that name them (\_, \u8209,
  // \u8239): the same bytes in a file, raw or as \'1e, are control bytes of no text, which a
  // double-byte page would otherwise take as the second half of a letter.
  if (UnicodeSkip_ == 0 && Destination_ != dsLevelText && (c == kNoBreakHyphen || c == kNarrowNoBreakSpace))
    return 0;
  // The fallback bytes after a \u character are skipped, whatever they would decode to.
  // A marker text's bytes are only looked at for its level places and the ASCII around them.
  if (UnicodeSkip_ > 0 || c < kFirstNonAscii || Destination_ == dsLevelText || BytesAsTheyAre())
    return DoSpecialChar(c);
  char32_t codePoint = 0;
  Decoder_.Feed(static_cast<std::uint8_t>(c), codePoint);
  bool placed = false;
  const int result = PutCodePoint(codePoint, placed);
  return placed ? result : DoSpecialChar(kUnknownChar);
}

void TWPRtfReader::FontTableChar(int c) {
  if (c == ';') {
    if ((Header->LoadOptions & loIgnoreFonts) == 0 && FontEntry_ >= 0 && FontEntry_ < kFontMapSize - 1) {
      // A set that stands for the active page is kept as none, as the document's own fonts have it.
      const bool ownPage = FontCharset_ < 0 || FontCharset_ == kDefaultCharset ||
                           CodePageOfCharset(FontCharset_) == ActiveCodePage().Id();
      int slot = Header->AddFont(FontName_, ownPage ? -1 : FontCharset_);
      if (slot < 0) slot = Header->AddFontName(FontName_);
      FontMap_[static_cast<std::size_t>(FontEntry_)] = slot;
      if (FontEntry_ == 0) CurrentAttr.Font = static_cast<std::uint8_t>(slot);
    }
    FontEntry_ = 0;
    FontCharset_ = -1;
    FontName_.clear();
    return;
  }
  if (FontName_.empty() && c == ' ') return;
  if (FontName_.size() < kMaxFontName) FontName_ += static_cast<char>(c);
}

void TWPRtfReader::ColorTableEntry() {
  int index = -1;
  const bool add = (Header->LoadOptions & loIgnoreColorTable) == 0;
  // A file's colours are its own: a near-standard dark red stays that red through a save.
  if (Header->FindOrAddColor(RGBColor(Red_, Green_, Blue_), RtfText->ExtendedColorMode, index, add, true) &&
      index >= 0 && ColorCount_ < static_cast<int>(kColorMapSize)) {
    ColorMap[static_cast<std::size_t>(ColorCount_)] = index;
    if (Red_ == 255 && Green_ == 255 && Blue_ == 255) DefaultColors_.set(static_cast<std::size_t>(index));
  }
  ++ColorCount_;
  Red_ = Green_ = Blue_ = 0;
  ColorMap[0] = 0;
}

int TWPRtfReader::MatchRtfCodeEnd(std::uint8_t c) {
  if (c == static_cast<std::uint8_t>(kRtfCodeEnd[static_cast<std::size_t>(RtfCodeMatched_)])) {
    if (++RtfCodeMatched_ == static_cast<int>(kRtfCodeEnd.size())) {
      RtfCodeRun_ = false;
      RtfCodeMatched_ = 0;
      CurrentAttr.Style &= ~afsIsRTFCode;
    }
    return 0;
  }
  const int held = RtfCodeMatched_;
  RtfCodeMatched_ = 0;
  for (int i = 0; i < held; ++i)
    DoSpecialChar(static_cast<std::uint8_t>(kRtfCodeEnd[static_cast<std::size_t>(i)]));
  if (c == static_cast<std::uint8_t>(kRtfCodeEnd[0])) {
    RtfCodeMatched_ = 1;
    return 0;
  }
  return DoSpecialChar(c);
}
