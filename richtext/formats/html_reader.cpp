#include "richtext/formats/html_reader.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/exception.h"
#include "base/scoped_value.h"
#include "base/stream.h"
#include "richtext/formats/html_object.h"
#include "richtext/model/wp_defs.h"
#include "richtext/model/wp_object_base.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kLF = 10;
constexpr std::uint8_t kCR = 13;
constexpr char32_t kFirstNonAscii = 0x80;

// Characters that draw nothing: the zero-width space, joiners, direction marks, the word joiner and
// the zero-width no-break space.
bool DrawsNothing(char32_t codePoint) {
  return (codePoint >= 0x200B && codePoint <= 0x200F) || codePoint == 0x2060 || codePoint == 0xFEFF;
}
constexpr std::uint8_t kBreakByte = 10;
constexpr std::int16_t kParagraphSpaceAfter = 50;

bool IsAsciiLetter(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

TWPHTMLReader::TWPHTMLReader() : Tags_(THtmlTagTable::Shared()) {
  EscapeChar = 0;
  InitialLineRoom = kLineRoom;
}

TWPHTMLReader::~TWPHTMLReader() = default;

const char* TWPHTMLReader::GetAttribute(std::string_view name) {
  return Scanner_.GetAttribute(name);
}

void TWPHTMLReader::AddChar(std::uint8_t c) {
  // The title is collected also inside the head, where nothing else is stored.
  if (InTitle_) {
    if (c >= ' ') Header->Title += static_cast<char>(c);
    return;
  }
  if (InHead_) return;
  SuppressNextPar_ = false;
  BreakPending_ = false;
  if (Collector_ != nullptr) {
    Collector_->AddContentChar(static_cast<char>(c), *this);
    return;
  }
  PutPendingCellBreak();
  TWPTextReader::AddChar(c);
}

int TWPHTMLReader::Parse(TStream& stream, TParagraph*& first) {
  Result = kReadDone;
  try {
    if (Header == nullptr || RtfText == nullptr) throw Exception("Wrong Arguments");
    ListDepth_ = 0;
    TableScans_.clear();
    ListOverflow_ = 0;
    CommentCounter_ = 0;
    AttrStack_.clear();
    AttrOverflow_ = 0;
    InHead_ = false;
    CellBreakPending_ = false;
    StyleSheet_.Clear();
    BlockAttrSaved_ = false;
    DefaultFont = CurrentAttr.Font;
    DefaultSize = CurrentAttr.Size;
    // A size of 0 means the engine's default size.
    BaseSizeIndex_ = HtmlSizeOfPoints(CurrentAttr.Size == 0 ? DefaultFontSize : CurrentAttr.Size);
    CurrentAttr.Size = static_cast<std::uint8_t>(PointsOfHtmlSize(BaseSizeIndex_));
    BaseAttr_ = CurrentAttr;
    if (Stream == nullptr) SetStream(&stream);
    StartInOwnParagraph(FirstLineRoom());
    first = CurPar;
    CurPar->Flags |= parNeedsReformat;
    CurPar->FirstIndent = 0;
    CurPar->LeftIndent = 0;
    CurPar->Align = paralLeft;
    CurPar->SpaceAfter = kParagraphSpaceAfter;
    PendingSpaces_ = 0;
    AtLineStart_ = true;
    BlockEndPar_ = nullptr;
    ItemPar_ = nullptr;
    ItemDepth_ = 0;
    TProgressGauge gauge(*RtfText, Stream->Position(), Stream->Size());
    const TScopedValue<TProgressGauge*> progress(Gauge_, &gauge);
    Decoder_.Reset();
    ResetScriptFonts();
    PageEastAsianPage_ = 0;
    CharsetDeclared_ = false;
    EntitiesLossy_ = false;
    ReadByteOrderMark();
    DetectUtf8();
    ReadLoop();
    Decoder_.Finish();
    DropUnusedBlockEndParagraph();
    TrimLines();
    EndBrokenRows(first);
    SyncStream();
    while (!AttrStack_.empty()) PopAttr();
    if ((Decoder_.Lossy() || EntitiesLossy_) && Result == kReadDone) Result = kReadPartly;
  } catch (...) {
    Result = kReadPartly;
    SyncStream();
    Collector_ = nullptr;
    throw;
  }
  Collector_ = nullptr;
  return 0;
}

void TWPHTMLReader::ReadLoop() {
  for (int c = ReadByte(); c > 0; c = ReadByte()) {
    StepProgress();
    const bool pairedLF = c == kLF && AfterCR_;
    AfterCR_ = c == kCR;
    if (pairedLF) continue;
    // Markup and blanks stand between characters: a sequence they cut into is lost, and the byte
    // after them starts a character afresh.
    if (c < '!' || c == '<' || c == '&') Decoder_.Finish();
    switch (c) {
      case '<':
        LessThan();
        break;
      case '&':
        FlushSpaces();
        ReadEntity();
        break;
      case kBackspace:
      case kTab:
      case ' ':
        if (Preformatted_)
          TextChar(static_cast<std::uint8_t>(c));
        else if (!AtLineStart_)
          ++PendingSpaces_;
        break;
      case kCR:
      case kLF:
        LineEnd();
        break;
      default:
        if (char32_t decoded = 0; c >= '!' && Decoder_.Feed(static_cast<std::uint8_t>(c), decoded))
          TextCodePoint(decoded);
        break;
    }
  }
}

// A byte of a block whose content is text: as the byte loop takes it inside <pre>, but "<" and "&"
// are characters.
void TWPHTMLReader::PreformattedByte(char c) {
  const auto byte = static_cast<std::uint8_t>(c);
  const bool pairedLF = byte == kLF && AfterCR_;
  AfterCR_ = byte == kCR;
  if (pairedLF) return;
  if (byte == kCR || byte == kLF) {
    LineEnd();
  } else if (char32_t decoded = 0; (byte == kTab || byte >= ' ') && Decoder_.Feed(byte, decoded)) {
    TextCodePoint(decoded);
  }
}

void TWPHTMLReader::FlushSpaces() {
  if (PendingSpaces_ > 0) {
    PendingSpaces_ = 0;
    AddChar(' ');
  }
}

void TWPHTMLReader::TextChar(std::uint8_t c) {
  FlushSpaces();
  AddChar(c);
  AtLineStart_ = false;
}

void TWPHTMLReader::TextCodePoint(char32_t codePoint) {
  FlushSpaces();
  AddTextCodePoint(codePoint);
  AtLineStart_ = false;
}

void TWPHTMLReader::AddTextCodePoint(char32_t codePoint) {
  if (codePoint < kFirstNonAscii) {
    AddChar(static_cast<std::uint8_t>(codePoint));
    return;
  }
  // One the run's page lacks is left out rather than shown as "?": no letter of the page is lost.
  if (std::uint8_t byte = 0;
      DrawsNothing(codePoint) && !TScriptFonts::ByteIn(*Header, codePoint, CurrentAttr.Font, byte))
    return;
  // The title and text collected for an object keep no fonts: only the run's own page can hold it.
  // A title is no text of the document: a letter it lacks does not make the page read in part.
  if (InTitle_ || Collector_ != nullptr) {
    std::uint8_t byte = 0;
    if (!TScriptFonts::ByteIn(*Header, codePoint, CurrentAttr.Font, byte) && !InTitle_) Decoder_.MarkLossy();
    AddChar(byte);
    return;
  }
  AddCodePoint(codePoint);
}

void TWPHTMLReader::StoreMarkChar(std::uint8_t c, const TAttr& attr) {
  SuppressNextPar_ = false;
  BreakPending_ = false;
  PutPendingCellBreak();
  StoreChar(c, attr);
  AtLineStart_ = false;
}

void TWPHTMLReader::LineEnd() {
  if (!Preformatted_) {
    if (!AtLineStart_) ++PendingSpaces_;
    return;
  }
  if (InCell()) {
    AddLineBreak();
    return;
  }
  NewParagraph();
  CurPar->SpaceBefore = 0;
  CurPar->SpaceAfter = 0;
}

void TWPHTMLReader::LessThan() {
  const int next = ReadByte();
  if (next == '/' || next == '!' || IsAsciiLetter(next)) {
    ParseTag(next);
    return;
  }
  if (next == '?') {
    ProcessingInstruction();
    return;
  }
  // "a < b": a "<" that starts no tag is text.
  if (next >= 0) UnreadByte();
  TextChar('<');
}

void TWPHTMLReader::ParseTag(int first) {
  Scanner_.Start(HTMLCommentMode == shcField || Collector_ != nullptr);
  // A byte 0 ends the page, also inside a tag.
  int c = first;
  for (; c > 0; c = ReadByte()) {
    if (!Scanner_.Feed(static_cast<char>(c))) break;
    if (Scanner_.IsComment()) {
      SkipComment();
      return;
    }
  }
  if (c == 0) UnreadByte();
  EntitiesLossy_ = EntitiesLossy_ || Scanner_.Lossy();
  if (Collector_ != nullptr) {
    const std::string text = "<" + Scanner_.Text() + ">";
    if (!Collector_->IsInsideTag(text, *this)) {
      Collector_ = nullptr;
    } else if (!Scanner_.Closing()) {
      return;
    }
  }
  if (!Scanner_.Closing() && ObjectTag()) return;
  if (!Scanner_.Closing() && IsRawTextElement(Scanner_.Name())) {
    SkipRawTextElement();
    return;
  }
  if (IsPreformattedBlock(Scanner_.Name()) && !InHead_ && Collector_ == nullptr) {
    PreformattedBlock(Scanner_.Closing());
    return;
  }
  if (!Scanner_.Closing() && Scanner_.Name() == "meta") MetaTag();
  const THtmlTagEntry* tag = Tags_.Find(Scanner_.Name());
  if (!Scanner_.Closing()) FollowLanguage(tag);
  if (tag == nullptr) {
    UnknownTag();
    return;
  }
  DispatchTag(*tag);
}

void TWPHTMLReader::FollowLanguage(const THtmlTagEntry* tag) {
  const bool page =
      tag != nullptr && (tag->Kind == htkHtml || (tag->Kind == htkDocument && tag->SubCode == hscBody));
  const char* language = GetAttribute("LANG");
  if (language == nullptr) {
    if (tag != nullptr && tag->Kind == htkBlock) ScriptFonts_.SetEastAsianPage(PageEastAsianPage_);
    return;
  }
  const int eastAsian = TScriptFonts::EastAsianPageOfTag(language);
  if (page) PageEastAsianPage_ = eastAsian;
  ScriptFonts_.SetEastAsianPage(eastAsian);
}

void TWPHTMLReader::DispatchTag(const THtmlTagEntry& tag) {
  switch (tag.Kind) {
    case htkDocument:
      DocumentTag(tag);
      break;
    case htkBlock:
      BlockTag(tag);
      break;
    case htkBreak:
      if (!Scanner_.Closing()) BreakTag();
      break;
    case htkLink:
      LinkTag(Scanner_.Closing());
      break;
    case htkAlign:
      CurPar->Align = Scanner_.Closing() ? paralLeft : static_cast<TParAlign>(tag.SubCode);
      break;
    case htkCharacter:
      CharacterTag(tag);
      break;
    case htkTable:
      TableTag(tag);
      break;
    case htkList:
      ListTag(tag);
      break;
    case htkRule:
      if (!Scanner_.Closing()) Rule();
      break;
    case htkHead:
      InHead_ = !Scanner_.Closing();
      if (!InHead_) StartBodyText();
      break;
    case htkHtml:
      // Nothing after the page's end is stored.
      if (Scanner_.Closing()) InHead_ = true;
      break;
    default:
      break;
  }
}

void TWPHTMLReader::SetAlignFromAttribute() {
  CurPar->Align = AlignOfAttribute(CurPar->Align);
}

TParAlign TWPHTMLReader::AlignOfAttribute(TParAlign inherited) {
  const char* value = GetAttribute("ALIGN");
  if (value == nullptr) return inherited;
  const std::string_view align(value);
  if (SameText(align, "left")) return paralLeft;
  if (SameText(align, "center")) return paralCenter;
  if (SameText(align, "right")) return paralRight;
  if (SameText(align, "justified") || SameText(align, "justify")) return paralBlock;
  return inherited;
}

bool TWPHTMLReader::ParagraphHasText() const {
  return CurLine->Length > 0 || CurLine != CurPar->FirstLine;
}

// A page that ends with a block shows no empty line after it. Text inserted into a document keeps
// the paragraph: there it parts the block from the text after the insertion point.
void TWPHTMLReader::DropUnusedBlockEndParagraph() {
  TParagraph* unused = CurPar;
  if (InsertMode || unused != BlockEndPar_ || ParagraphHasText()) return;
  TParagraph* block = unused->Prev;
  if (block == nullptr || (block->Flags & parInTable)) return;
  RtfText->DeleteParagraph(unused);
  CurPar = block;
  CurLine = LastLine(block);
  LinePos = CurLine->Length;
  --ParNumber;
}

void TWPHTMLReader::EndBlock() {
  if (InCell()) {
    if (AtCellLineStart()) return;
    CellBreakPending_ = true;
    AtLineStart_ = true;
    PendingSpaces_ = 0;
    return;
  }
  if (ParagraphHasText() && !BreakPending_) {
    NewParagraph();
    BlockEndPar_ = CurPar;
    BreakPending_ = true;
  }
}

void TWPHTMLReader::PutPendingCellBreak() {
  if (!CellBreakPending_) return;
  CellBreakPending_ = false;
  if (InCell()) StoreChar(kBreakByte, CurrentAttr);
}

void TWPHTMLReader::AddLineBreak() {
  if (InHead_) return;
  SuppressNextPar_ = false;
  CellBreakPending_ = false;
  StoreChar(kBreakByte, CurrentAttr);
}

bool TWPHTMLReader::AtCellLineStart() const {
  return !ParagraphHasText() ||
         (LinePos > 0 && CurLine->Text[static_cast<std::size_t>(LinePos - 1)] == kBreakByte);
}

void TWPHTMLReader::NewParagraph() {
  if (InHead_) return;
  CellBreakPending_ = false;
  // A cell's text is one paragraph: what would break it elsewhere breaks the line.
  if (InCell() && !MakingCell_) {
    AddLineBreak();
    return;
  }
  if (!SuppressNextPar_) TWPTextReader::NewParagraph();
  SuppressNextPar_ = false;
  if (RestoreHeading_) {
    RestoreHeading_ = false;
    CurPar->FirstIndent = HeadingPar_.FirstIndent;
    CurPar->LeftIndent = HeadingPar_.LeftIndent;
    CurPar->RightIndent = HeadingPar_.RightIndent;
    CurPar->SpaceBefore = HeadingPar_.SpaceBefore;
  } else {
    CurPar->RightIndent = static_cast<std::int16_t>(Lists_[static_cast<std::size_t>(ListDepth_)].RightIndent);
    CurPar->FirstIndent = 0;
    CurPar->LeftIndent = static_cast<std::int16_t>(ListIndent_);
  }
  // Only an item takes a marker: a paragraph in a list is otherwise more text of its item.
  CurPar->NumberStyle = 0;
  CurPar->NumberLevel = 0;
  CurPar->Flags &= ~parNumberRestart;
  CurPar->Style = 0;
  CurPar->Align = Lists_[static_cast<std::size_t>(ListDepth_)].Align;
  CurPar->SpaceAfter = kParagraphSpaceAfter;
  PendingSpaces_ = 0;
  AtLineStart_ = true;
  if (Preformatted_)
    CurPar->Flags |= parPreformatted;
  else
    CurPar->Flags &= ~parPreformatted;
  CurPar->Flags |= parNeedsReformat;
}

void TWPHTMLReader::PushAttr() {
  if (static_cast<int>(AttrStack_.size()) >= kMaxAttrStack) {
    ++AttrOverflow_;
    return;
  }
  AttrStack_.push_back(CurrentAttr);
}

void TWPHTMLReader::PopAttr() {
  if (AttrOverflow_ > 0) {
    --AttrOverflow_;
    return;
  }
  // A closer without its opener changes nothing.
  if (AttrStack_.empty()) return;
  CurrentAttr = AttrStack_.back();
  AttrStack_.pop_back();
}
