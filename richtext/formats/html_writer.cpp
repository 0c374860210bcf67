#include "richtext/formats/html_writer.h"

#include "base/code_page.h"
#include "base/double_byte_code_page.h"
#include "base/scoped_value.h"
#include "richtext/formats/html_object.h"
#include "richtext/formats/html_shared_tables.h"
#include "richtext/formats/script_fonts.h"
#include "richtext/formats/wpo_html_text.h"
#include "richtext/model/no_break_chars.h"
#include "richtext/model/wp_object_base.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr std::uint8_t kNoBreakSpace = 160;
constexpr std::uint8_t kLineBreakByte = 10;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kLastDroppedControl = 3;
constexpr std::uint8_t kFirstHighByte = 0x80;
constexpr std::string_view kFontCloser = "</FONT>";

std::string_view CharsetName(int codePage) {
  return codePage == TCodePage::cpCyrillic ? "windows-1251" : "windows-1252";
}

}  // namespace

TWPHTMLWriter::TWPHTMLWriter() = default;

void TWPHTMLWriter::Init() {
  TWPTextWriter::Init();
  Blocks_.clear();
  Inline_.clear();
  LinkBuffer_.Clear();
  LinkStream_ = nullptr;
  BaseFont = 0;
  BaseSize = kBaseSize;
  LastBookmark = -1;
  HtmlSize = kDefaultHtmlSize;
  OpenLists = 0;
  ListLevel = 0;
  ListStyle = -1;
  ListIndent = 0;
  LinkState = 0;
  LinkTarget.clear();
  LinkText.clear();
  AnchorName.clear();
  NeedBaseAttr = true;
}

std::uint8_t TWPHTMLWriter::Flush(std::string& out) {
  const std::uint8_t result = WriteOut(out);
  out.clear();
  return result;
}

std::string TWPHTMLWriter::ColorText(int index) const {
  const TColorEntry& entry = RtfText->Header.ColorEntry(index);
  return RgbText(RGBColor(entry.Red, entry.Green, entry.Blue));
}

std::string TWPHTMLWriter::RgbText(TColor color) {
  std::string out = "#";
  for (const int shift : {0, 8, 16}) {
    const auto part = static_cast<std::uint8_t>(color >> shift);
    out += kHexDigits[part >> 4];
    out += kHexDigits[part & 15];
  }
  return out;
}

std::uint8_t TWPHTMLWriter::WriteHead(TStream& stream) {
  Stream = &stream;
  OpenLists = 0;
  LinkState = 0;
  const TTextHeader& header = RtfText->Header;
  if (header.HTMLStoreOptions & soOnlyHTMLBody) return kWriteDone;
  SkipHidden = true;
  std::string out = "<HTML><HEAD>\r\n";
  out += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=";
  out += CharsetName(ActiveCodePage().Id());
  out += "\">\r\n";
  if (!header.Title.empty()) {
    out += "<title>";
    AppendHtmlEscaped(out, header.Title);
    out += "</title>\r\n";
  }
  if (!(header.HTMLStoreOptions & soNoBasefontTag)) {
    out += "<BASEFONT";
    const std::string& face = header.Font(BaseFont).Name;
    if (!face.empty()) out += " FACE=" + HtmlQuotedValue(face);
    if (BaseSize != 0) {
      HtmlSize = HtmlSizeOfPoints(BaseSize);
      out += " SIZE=\"" + std::to_string(HtmlSize) + "\"";
    }
    out += " COLOR=\"" + ColorText(0) + "\">\r\n";
  }
  out += "</HEAD>\r\n<BODY";
  const TPageBackground& background = RtfText->PageBackground;
  if (!background.FileName.empty()) out += " background=" + HtmlQuotedValue(background.FileName);
  if (background.Color != clNone) out += " BGCOLOR=\"" + RgbText(background.Color) + "\"";
  out += ">\r\n";
  return Flush(out);
}

void TWPHTMLWriter::CloseInline(std::string& out) {
  while (!Inline_.empty()) {
    if (Inline_.back() == kFontCloser) HtmlSize = kDefaultHtmlSize;
    out += Inline_.back();
    Inline_.pop_back();
  }
}

void TWPHTMLWriter::StartLink() {
  LinkTarget.clear();
  LinkText.clear();
  LinkBuffer_.Clear();
  LinkStream_ = Stream;
  Stream = &LinkBuffer_;
  LinkState = 1;
}

void TWPHTMLWriter::EndLinkText() {
  if (LinkStream_ != nullptr) Stream = LinkStream_;
  LinkStream_ = nullptr;
}

std::uint8_t TWPHTMLWriter::WriteAnchors() {
  if (LinkState == 0) return kWriteDone;
  EndLinkText();
  std::string out = "<A HREF=" + HtmlQuotedValue(LinkTarget.empty() ? LinkText : LinkTarget);
  if (!AnchorName.empty()) {
    out += " NAME=" + HtmlQuotedValue(AnchorName);
    AnchorName.clear();
    LastBookmark = -1;
  }
  out += '>';
  out += LinkBuffer_.View();
  out += "</A>";
  LinkTarget.clear();
  LinkBuffer_.Clear();
  LinkState = 0;
  return Flush(out);
}

std::uint8_t TWPHTMLWriter::FontTags(std::string& out, const TAttr& attr) {
  const bool extended = RtfText->ExtendedColorMode;
  const THTMLStoreOptions options = RtfText->Header.HTMLStoreOptions;
  const bool allInfo = (options & (soNoBasefontTag | soAllFontInformation)) != 0;
  const bool hidden = (attr.Style & afsHidden) != 0;
  if (!hidden) {
    struct TTag {
      WrtStyle Bit;
      std::string_view Open, Close;
    };
    static constexpr TTag kTags[] = {{afsBold, "<b>", "</b>"},
                                     {afsStrikeOut, "<s>", "</s>"},
                                     {afsUnderline, "<u>", "</u>"},
                                     {afsItalic, "<i>", "</i>"}};
    for (const TTag& tag : kTags)
      if (attr.Style & tag.Bit) {
        out += tag.Open;
        Inline_.emplace_back(tag.Close);
      }
    if (attr.Style & afsSuper) {
      out += "<sup>";
      Inline_.emplace_back("</sup>");
    } else if (attr.Style & afsSub) {
      out += "<sub>";
      Inline_.emplace_back("</sub>");
    }
  }
  std::string font;
  if (attr.Font != BaseFont || allInfo)
    font += " FACE=" + HtmlQuotedValue(RtfText->Header.Font(attr.Font).Name);
  if (attr.Size != 0 && (attr.Size != BaseSize || attr.Font != BaseFont || allInfo)) {
    HtmlSize = HtmlSizeOfPoints(attr.Size);
    font += " SIZE=\"" + std::to_string(HtmlSize) + "\"";
  }
  const std::uint8_t color = TextColorOf(attr, extended);
  const std::uint8_t background = BackgroundColorOf(attr, extended);
  if (color != 0) font += " COLOR=\"" + ColorText(color) + "\"";
  if (background != 0) font += " BGCOLOR=\"" + ColorText(background) + "\"";
  if (!font.empty() && !hidden) {
    out += "<FONT" + font + ">";
    Inline_.emplace_back(kFontCloser);
  }
  if (background != 0 && !hidden && !(options & soNoSPANBackgroundColor)) {
    out += "<span style=\"background-color:" + ColorText(background) + "; color:" + ColorText(color) + "\">";
    Inline_.emplace_back("</SPAN>");
  }
  return kWriteDone;
}

std::uint8_t TWPHTMLWriter::WriteAttributes() {
  const TAttr& attr = *CurAttr;
  std::string out;
  CloseInline(out);
  if (const std::uint8_t result = Flush(out); result != kWriteDone) return result;
  // A rule's one character is not written, nor is its look.
  if (HrParagraph) return kWriteDone;
  const bool link = (attr.Style & afsHyperLink) != 0;
  const bool hidden = (attr.Style & afsHidden) != 0;
  if ((attr.Style & afsBookmark) && attr.Tag != LastBookmark) {
    if (attr.Tag < RtfText->BookmarkNames.Count()) {
      AnchorName = RtfText->BookmarkNames.Get(attr.Tag);
      LastBookmark = attr.Tag;
      if (!link) {
        out += "<a NAME=" + HtmlQuotedValue(AnchorName) + ">";
        Inline_.emplace_back("</a>");
      }
    } else {
      AnchorName.clear();
    }
  }
  if (LinkState == 1 && !link) {
    EndLinkText();
    LinkState = 2;
    if (!hidden)
      if (const std::uint8_t result = WriteAnchors(); result != kWriteDone) return result;
  } else if (LinkState == 2 && !hidden) {
    if (const std::uint8_t result = WriteAnchors(); result != kWriteDone) return result;
  }
  if (LinkState == 0 && link) StartLink();
  if (!InHeading()) FontTags(out, attr);
  return Flush(out);
}

std::uint8_t TWPHTMLWriter::WriteChars(int count) {
  if (count <= 0) return kWriteDone;
  std::string_view text(CurLine->Text.get() + CurChar, static_cast<std::size_t>(count));
  if (HrParagraph && count == 1 && static_cast<std::uint8_t>(text[0]) == kNoBreakSpace) return kWriteDone;
  if (LinkState == 2) {
    LinkTarget += text;
    return kWriteDone;
  }
  const TAttr* attr = CurAttr;
  const bool hidden = SkipHidden && attr != nullptr && (attr->Style & afsHidden);
  if (hidden) {
    if (LinkState == 1) LinkText += text;
    return WritePendingLead();
  }
  std::string joined;
  if (const std::uint8_t result = JoinPairs(text, joined); result != kWriteDone) return result;
  if (LinkState == 1) LinkText += text;
  const bool rtfCode = attr != nullptr && (attr->Style & afsIsRTFCode);
  // A run in a font of another script has its bytes in that script's code page.
  const TCodePage* page = attr != nullptr
                              ? TCodePage::Find(CodePageOfCharset(RtfText->Header.Font(attr->Font).Charset))
                              : nullptr;
  const TDoubleByteCodePage* wide = attr != nullptr ? DoubleBytePageOfFont(*RtfText, attr->Font) : nullptr;
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto b = static_cast<std::uint8_t>(c);
    if (wide != nullptr && !rtfCode && b >= kFirstHighByte) {
      // A pair, or a byte standing alone, goes as the number of its character.
      const char16_t u = wide->IsLeadByte(b) && i + 1 < text.size()
                             ? wide->PairToUnicode(b, static_cast<std::uint8_t>(text[++i]))
                             : wide->SingleToUnicode(b);
      out += "&#" + std::to_string(u != 0 ? static_cast<unsigned>(u) : unsigned{'?'}) + ';';
    } else if (c == ' ') {
      out += i + 1 < text.size() && text[i + 1] == ' ' ? "&nbsp;" : " ";
    } else if (rtfCode) {
      out += c;
    } else if (b == kTab) {
      out += ' ';
    } else if (b == kLineBreakByte) {
      out += "<br>\r\n";
    } else if (const char16_t own = OwnNoBreakCharacter(c); own != 0) {
      out += "&#" + std::to_string(static_cast<unsigned>(own)) + ';';
    } else if (b > kLastDroppedControl) {
      AppendHtmlEscaped(out, std::string_view(&c, 1), page);
    }
  }
  return Flush(out);
}

std::uint8_t TWPHTMLWriter::WriteLoneLead(std::string_view lead) {
  (void)lead;
  return WriteOut("&#63;");
}

std::uint8_t TWPHTMLWriter::WriteLineEnd() {
  if (!(RtfText->Header.StoreOptions & soHardLineBreaks)) return kWriteDone;
  return WriteOut("<br>\r\n");
}

std::uint8_t TWPHTMLWriter::WriteFootnote(std::uint16_t number) {
  const TFootnoteRec* footnote = RtfText->FindFootnote(number);
  if (footnote == nullptr) return kWriteDone;
  if (!footnote->HTMLText.empty()) return WriteOut(footnote->HTMLText);
  // A page has no footnotes: the note travels as a comment, out of the page's text, which the
  // reader takes back as a footnote. A "--" inside would end the comment early.
  std::string text = footnote->Text;
  for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at))
    text.insert(at + 1, " ");
  return WriteOut("<!--" + text + "-->");
}

std::uint8_t TWPHTMLWriter::WriteObject(std::uint16_t number, TWPObjectBase* object) {
  TTextObj* placement = RtfText->FindObject(number);
  if (object == nullptr) {
    if (placement == nullptr) return kWriteDone;
    object = placement->Object;
  }
  auto* html = dynamic_cast<TWPHTMLObject*>(object);
  if (html == nullptr) return kWriteDone;
  // An object shared by several placements writes where and how this one places it.
  const TScopedValue<TTextObj*> record(
      object->Record, placement != nullptr && placement->Object == object ? placement : object->Record);
  return html->WriteHTML(*Stream, HTMLFilePath) ? kWriteDone : kWriteFailed;
}

std::uint8_t TWPHTMLWriter::WriteTail(TStream& stream) {
  if (const std::uint8_t result = WritePendingLead(); result != kWriteDone) return result;
  std::string out;
  CloseInline(out);
  if (const std::uint8_t result = Flush(out); result != kWriteDone) return result;
  if (const std::uint8_t result = WriteAnchors(); result != kWriteDone) return result;
  Stream = &stream;
  while (!Blocks_.empty()) PopBlock(out);
  if (!(RtfText->Header.HTMLStoreOptions & soOnlyHTMLBody)) out += "</BODY></HTML>";
  return Flush(out);
}
