#include "richtext/formats/rtf_writer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>

#include "base/code_page.h"
#include "base/stream.h"
#include "richtext/model/paragraph_shading.h"
#include "richtext/model/special_text_property.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

constexpr int kWrittenColors = 255;  // entry 255 is never written
constexpr int kPitchFamilyMask = 0xF0;
constexpr int kWesternCharset = 0;
constexpr int kCyrillicCharset = 204;

// Readers decode a font's text by its character set before the file's code page, so a font whose
// set the document does not know names the one of the code page its bytes are in.
int CodePageCharset() {
  return ActiveCodePage().Id() == TCodePage::cpCyrillic ? kCyrillicCharset : kWesternCharset;
}

std::string_view FamilyWord(int pitchAndFamily) {
  switch (pitchAndFamily & kPitchFamilyMask) {
    case 0x20:
      return "\\fswiss";
    case 0x30:
      return "\\fmodern";
    case 0x40:
      return "\\fscript";
    case 0x50:
      return "\\fdecor";
    default:
      return "\\fnil";
  }
}

}  // namespace

std::string_view TWPRTFWriter::NumberStyleWord(std::uint8_t style) {
  switch (style) {
    case wp_bullet:
      return "\\pnlvlblt";
    case wp_lg_a:
      return "\\pnucltr";
    case wp_a:
      return "\\pnlcltr";
    case wp_lg_i:
      return "\\pnucrm";
    case wp_i:
      return "\\pnlcrm";
    default:
      return "\\pndec";
  }
}

TWPRTFWriter::TWPRTFWriter() = default;

void TWPRTFWriter::Init() {
  TWPTextWriter::Init();
  Groups_.clear();
  Buf_.clear();
  Lists_ = {};
  RowCellCount_ = 0;
  BorderGroupOpen = false;
  TableId = 0;
  InRtfCode = InsertFieldOpen = InsertPointPlain = AutomaticOpen = LastRunHidden = false;
  ShadingOpen = 0;
  BookmarkName.clear();
  BookmarkOpen = false;
  InSpecialText = false;
  RestartGroups_ = false;
  RunWordsWritten_ = false;
  LinkFieldOpen_ = HiddenBeforeLink_ = false;
  LinkAddressLength_ = LinkAddressLeft_ = 0;
  WordsCell_ = nullptr;
  for (int i = 0; i < 256; ++i) ColorMap[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
}

std::string TWPRTFWriter::EscapeText(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto b = static_cast<std::uint8_t>(c);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
    } else if (b < ' ' || b > '~' || c == ';') {
      out += "\\'";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    } else {
      out += c;
    }
  }
  return out;
}

TWPRTFTextIo* TWPRTFWriter::Io() const {
  return dynamic_cast<TWPRTFTextIo*>(RtfText);
}

bool TWPRTFWriter::StoresLineBreaks() const {
  return RtfText->StoreLineBreaks || (RtfText->Header.StoreOptions & soWordwrapInformation) != 0;
}

std::uint8_t TWPRTFWriter::Flush() {
  const std::uint8_t result = WriteOut(Buf_);
  Buf_.clear();
  return result;
}

void TWPRTFWriter::PutNumber(std::string_view word, std::int64_t value) {
  Buf_ += word;
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  Buf_.append(std::begin(digits), end);
}

// Only a control word at the end of the buffer needs the space: text after it would extend it.
void TWPRTFWriter::Delimit() {
  std::size_t i = Buf_.size();
  while (i > 0 && (std::isalnum(static_cast<unsigned char>(Buf_[i - 1])) || Buf_[i - 1] == '-')) --i;
  if (i == Buf_.size() || i == 0 || Buf_[i - 1] != '\\') return;
  std::size_t slashes = 0;
  while (i > slashes && Buf_[i - 1 - slashes] == '\\') ++slashes;
  if (slashes % 2 == 1) Buf_ += ' ';
}

// ---- Group stack ----

void TWPRTFWriter::OpenGroup(TGroupKind kind, bool brace) {
  TGroup group = Groups_.empty() ? TGroup{} : Groups_.back();
  group.Kind = kind;
  group.Brace = brace;
  group.TableGroup = kind == gkRow;
  Groups_.push_back(group);
}

void TWPRTFWriter::CloseGroup() {
  if (!Groups_.empty()) Groups_.pop_back();
  EndRunWords();
}

void TWPRTFWriter::CloseAllGroups() {
  EndRunWords();
  while (!Groups_.empty()) {
    if (Groups_.back().Brace) Put("}");
    Groups_.pop_back();
  }
  BorderGroupOpen = false;
  RowCellCount_ = 0;
}

void TWPRTFWriter::CloseDownTo(TGroupKind kind) {
  EndRunWords();
  while (!Groups_.empty()) {
    const bool found = Groups_.back().Kind == kind;
    if (Groups_.back().Brace) Put("}");
    Groups_.pop_back();
    if (found) return;
  }
}

bool TWPRTFWriter::HasGroup(TGroupKind kind) const {
  for (const TGroup& group : Groups_)
    if (group.Kind == kind) return true;
  return false;
}

// ---- Head ----

std::uint8_t TWPRTFWriter::WriteHead(TStream& stream) {
  Stream = &stream;
  ShadingOpen = 0;
  // The text's bytes are in the program's code page; other readers (ours too, under another code page)
  // decode them by this word.
  PutNumber("{\\rtf1\\ansi\\ansicpg", ActiveCodePage().Id());
  PutNumber("\\deff0\\deftab", RtfText->Header.GetDefaultTabstop());
  FontTable();
  ColorTable();
  ListTables();
  std::uint8_t result = Flush();
  if (result == kWriteDone) {
    if (StoresLineBreaks()) Put("\\wpformatted1");
    PageFormat();
    result = Flush();
  }
  if (result == kWriteDone) result = PageBackground();
  if (result == kWriteDone) {
    PageColor();
    DocumentInfo();
    OutlineLevels();
    result = Flush();
  }
  Status = result;
  return result;
}

void TWPRTFWriter::FontTable() {
  const TTextHeader& header = RtfText->Header;
  Put("{\\fonttbl");
  auto entry = [&](int number, const TFontEntry& font) {
    PutNumber("{\\f", number);
    Put(FamilyWord(font.PitchAndFamily));
    PutNumber("\\fcharset", font.Charset > 0 ? font.Charset : CodePageCharset());
    Put(" ");
    Put(EscapeText(font.Name));
    Put(";}");
  };
  if (RtfText->MemoryFormat() == fmPlainText) {
    entry(0, header.Font(RtfText->DefaultAttr.Font < kFontSlots ? RtfText->DefaultAttr.Font : 0));
  } else {
    for (int i = 0; i < kUsableFontSlots && !header.Font(i).Name.empty(); ++i) entry(i, header.Font(i));
  }
  Put("}");
}

// Other programs show a paragraph's background as one solid colour and leave its shading percentage
// aside, so a shading below the full colour is written as the colour the page shows. Such a colour
// goes into the written table only: the document's own table stays as it was.
void TWPRTFWriter::ShadingFills(int& written) {
  for (const TParagraph* par = RtfText->FirstPar; par != nullptr; par = par->Next) {
    if (par->Shading >= kShadingFull || written >= kWrittenColors) continue;
    const TColor fill = ShadingFillOf(*par);
    if (fill == clNone ||
        std::find(WrittenColors_.begin(), WrittenColors_.end(), fill) != WrittenColors_.end())
      continue;
    PutNumber("\\red", fill & 0xFF);
    PutNumber("\\green", (fill >> 8) & 0xFF);
    PutNumber("\\blue", (fill >> 16) & 0xFF);
    Put(";");
    WrittenColors_.push_back(fill);
    ++written;
  }
}

std::uint8_t TWPRTFWriter::ShadingFillEntry(TColor fill, bool extended) const {
  if (const auto at = std::find(WrittenColors_.begin(), WrittenColors_.end(), fill);
      at != WrittenColors_.end())
    return static_cast<std::uint8_t>(at - WrittenColors_.begin());
  // Without a table of its own, or with a full one, the nearest colour the document has.
  int index = 0;
  RtfText->Header.FindOrAddColor(fill, extended, index, false);
  const std::uint8_t entry = static_cast<std::uint8_t>(std::max(index, 0));
  return extended ? MappedColor(entry) : entry;
}

TColor TWPRTFWriter::ShadingFillOf(const TParagraph& par) const {
  const int background = ShadingBackground(par, RtfText->ExtendedColorMode);
  return ShadingFill(background, RtfText->Header.ColorEntry(background), par.Shading);
}

void TWPRTFWriter::ColorTable() {
  TTextHeader& header = RtfText->Header;
  int white = -1;
  const TWPRTFTextIo* io = Io();
  const bool trackUse = io != nullptr && io->UseColorMarks;
  const bool found = header.FindOrAddColor(clWhite, RtfText->ExtendedColorMode, white, trackUse);
  WhiteIndex = found ? white : -1;
  WrittenColors_.clear();
  if (header.StoreOptions & soNoColorTableInRTF) {
    for (int i = 0; i < 256; ++i) ColorMap[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return;
  }
  ColorMap.fill(0);
  const bool writeUsed = trackUse || RtfText->ExtendedColorMode;
  Put("{\\colortbl");
  int written = 0;
  for (int i = 0; i < kWrittenColors; ++i) {
    const TColorEntry& entry = header.ColorEntry(i);
    if (i >= kStandardColors && !(writeUsed && entry.Used)) continue;
    PutNumber("\\red", entry.Red);
    PutNumber("\\green", entry.Green);
    PutNumber("\\blue", entry.Blue);
    Put(";");
    ColorMap[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(written++);
    WrittenColors_.push_back(RGBColor(entry.Red, entry.Green, entry.Blue));
  }
  ShadingFills(written);
  Put("}");
  if (WhiteIndex >= 0) WhiteIndex = ColorMap[static_cast<std::size_t>(WhiteIndex)];
}

void TWPRTFWriter::PageFormat() {
  const TTextHeader& header = RtfText->Header;
  if (header.StoreOptions & soNoPageFormatInRTF) return;
  if (header.GetLandscape()) Put("\\landscape");
  if (const TWPRTFTextIo* io = Io()) PutNumber("\\wpprheadfoot", io->PrintHeaderFooter);
  // The header and footer margins have no section words.
  const bool section = RtfText->SectionFormat;
  // Width and height as the paper lies, the way other programs write and read a landscape page.
  PutNumber(section ? "\\pgwsxn" : "\\paperw", header.LayoutWidth());
  PutNumber(section ? "\\pghsxn" : "\\paperh", header.LayoutHeight());
  PutNumber(section ? "\\marglsxn" : "\\margl", header.GetLeftMargin());
  PutNumber(section ? "\\margrsxn" : "\\margr", header.GetRightMargin());
  PutNumber(section ? "\\margtsxn" : "\\margt", header.GetTopMargin());
  PutNumber(section ? "\\margbsxn" : "\\margb", header.GetBottomMargin());
  PutNumber("\\margh", header.GetMarginHeader());
  PutNumber("\\margf", header.GetMarginFooter());
}

// The page's background bitmap goes with the page format, in a group of its own that other readers
// skip whole. One the program set goes only when the document asks for it.
std::uint8_t TWPRTFWriter::PageBackground() {
  const std::string& bitmap = RtfText->PageBackground.Bitmap;
  if (bitmap.empty() || (RtfText->Header.StoreOptions & soNoPageFormatInRTF) ||
      (RtfText->PageBackground.ProgramSet && !RtfText->BackgroundSaveToFile))
    return kWriteDone;
  Put("{\\*\\wpbackbmp{");
  std::uint8_t result = Flush();
  if (result == kWriteDone)
    result = WriteHexData({reinterpret_cast<const std::uint8_t*>(bitmap.data()), bitmap.size()});
  Put("}}");
  const std::uint8_t closing = Flush();
  return result != kWriteDone ? result : closing;
}

// The page's colour has no word of its own: it is the fill colour of a background shape, as other
// word processors write it, and shown in their views (\viewbksp1). Colour references are the same
// numbers in RTF and in a TColor.
void TWPRTFWriter::PageColor() {
  const TColor color = RtfText->PageBackground.Color;
  if (color == clNone || IsSystemColor(color) || (RtfText->Header.StoreOptions & soNoPageFormatInRTF)) return;
  Put("\\viewbksp1{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 1}}{\\sp{\\sn fillColor}");
  PutNumber("{\\sv ", color);
  Put("}}}}}");
}

// The document information stands in an \info group, where other readers look for it and never show
// it as text; our reader takes the title, subject and comment from there.
void TWPRTFWriter::DocumentInfo() {
  const TTextHeader& header = RtfText->Header;
  auto item = [&](std::string_view word, const std::string& text, std::string_view end) {
    if (text.empty()) return;
    Put(word);
    Put(EscapeText(text));
    Put(end);
  };
  if (!header.Title.empty() || !header.Subject.empty() || !header.Comment.empty()) {
    Put("{\\info");
    item("{\\title ", header.Title, "}");
    item("{\\subject ", header.Subject, "}");
    item("{\\comment ", header.Comment, "}");
    Put("}");
  }
  // Groups of their own, which readers that do not know them skip whole.
  item("{\\*\\wpdatabases{", header.Databases, "}}");
  item("{\\*\\wpinitcode{", header.InitCode, "}}");
}

void TWPRTFWriter::OutlineLevels() {
  const TStoreOptions options = RtfText->Header.StoreOptions;
  if ((options & (soNoOutlineStyleTable | soOnlyNumberCompatibilityText)) || RtfText->NoOutline) return;
  Put("\\sectd");
  Put(kLineBreak);
  for (int n = 1; n <= kOutlineLevels; ++n) {
    const TNumberLevel& level = RtfText->OutlineLevels[static_cast<std::size_t>(n - 1)];
    PutNumber("{\\*\\pnseclvl", n);
    Put(NumberStyleWord(level.Style));
    Put(level.Style == wp_bullet ? "\\pnf" + std::to_string(level.Font) : "\\pnstart1");
    PutNumber("\\pnhang\\pnindent", level.Indent);
    for (const auto& [word, text] : {std::pair{"{\\pntxtb", level.Before()}, {"{\\pntxta", level.After()}}) {
      Put(word);
      if (!text.empty()) {
        Put("{");
        Put(EscapeText(text));
        Put("}");
      }
      Put("}");
    }
    Put("}");
    Put(kLineBreak);
  }
}

// ---- Body ----

std::uint8_t TWPRTFWriter::WriteBody(TStream& stream) {
  Stream = &stream;
  std::uint8_t result = kWriteDone;
  if (FromLine == nullptr && FromPos == 0 && (RtfText->Header.StoreOptions & soNoHeaderText) == 0 &&
      RtfText->SpecialTextCount() > 0)
    result = SpecialTexts();
  InSpecialText = false;
  TextPart = 0;
  if (result != kWriteDone) return Status = result;
  result = TWPTextWriter::WriteBody(stream);
  if (result == kWriteDone) result = Flush();
  return Status = result;
}

std::uint8_t TWPRTFWriter::SpecialTexts() {
  auto find = [&](std::uint8_t range, std::uint8_t kind) -> const TWPSpecialTextProperty* {
    const TWPSpecialTextProperty* text = RtfText->FindSpecialText(range, kind);
    return text != nullptr && !text->IsEmpty() ? text : nullptr;
  };
  auto any = [&](std::uint8_t range) { return find(range, kHeaderText) || find(range, kFooterText); };
  const bool special = any(srLastPage) || any(srMiddlePages);
  const std::uint8_t right = special ? srLastPage : srOddPages;
  const std::uint8_t left = special ? srMiddlePages : srEvenPages;
  const bool title = any(srFirstPage);
  const bool facing = special || any(right) || any(left);
  if (!title && !facing && !any(srAllPages)) return kWriteDone;

  const TParagraph* savedFrom = FromPar;
  TParagraph* savedTo = ToPar;
  TLine* savedToLine = ToLine;
  ToPar = nullptr;
  ToLine = nullptr;
  InSpecialText = true;
  Put("\\endnhere\\sectdefaultcl");
  if (special) Put("\\wpspecialhf");
  if (title) Put("\\titlepg");
  if (facing) Put("\\facingp");
  std::uint8_t result = Flush();
  auto or_all = [&](std::uint8_t range, std::uint8_t kind) {
    const TWPSpecialTextProperty* text = find(range, kind);
    return text != nullptr ? text : find(srAllPages, kind);
  };
  auto write = [&](std::string_view word, const TWPSpecialTextProperty* text, std::uint8_t kind) {
    if (result == kWriteDone) result = SpecialText(word, text, kind);
  };
  if (title) {
    write("\\headerf", or_all(srFirstPage, kHeaderText), kHeaderText);
    write("\\footerf", or_all(srFirstPage, kFooterText), kFooterText);
  }
  if (facing) {
    write("\\headerr", or_all(right, kHeaderText), kHeaderText);
    write("\\headerl", or_all(left, kHeaderText), kHeaderText);
    write("\\footerr", or_all(right, kFooterText), kFooterText);
    write("\\footerl", or_all(left, kFooterText), kFooterText);
  } else {
    write("\\header", find(srAllPages, kHeaderText), kHeaderText);
    write("\\footer", find(srAllPages, kFooterText), kFooterText);
  }
  FromPar = const_cast<TParagraph*>(savedFrom);
  ToPar = savedTo;
  ToLine = savedToLine;
  FromLine = nullptr;
  FromPos = 0;
  return result;
}

std::uint8_t TWPRTFWriter::SpecialText(std::string_view word, const TWPSpecialTextProperty* text,
                                       std::uint8_t kind) {
  if (text == nullptr || text->First == nullptr) return kWriteDone;
  TextPart = kind == kHeaderText ? kHeaderLayer : kFooterLayer;
  Put("{");
  Put(word);
  Put(" ");
  std::uint8_t result = Flush();
  if (result != kWriteDone) return result;
  FromPar = text->First;
  FromLine = nullptr;
  FromPos = 0;
  // The text's groups close here, so the body starts from a clean state.
  result = TWPTextWriter::WriteBody(*Stream);
  CloseAllGroups();
  CloseInsertPointField(true);
  if (BookmarkOpen) {
    Put("{\\*\\bkmkend " + EscapeText(BookmarkName) + "}");
    BookmarkOpen = false;
  }
  Put("}");
  Put(kLineBreak);
  EndRunWords();
  TableId = 0;
  InRtfCode = false;
  LastRunHidden = false;
  const std::uint8_t flushed = Flush();
  return result != kWriteDone ? result : flushed;
}

std::uint8_t TWPRTFWriter::WriteTail(TStream& stream) {
  Stream = &stream;
  if (InRtfCode) Put("\\wprtf0");
  CloseInsertPointField(true);
  if (BookmarkOpen) Put("{\\*\\bkmkend " + EscapeText(BookmarkName) + "}");
  BookmarkOpen = false;
  CloseAllGroups();
  Put(kLineBreak);
  Put("}");
  return Status = Flush();
}
