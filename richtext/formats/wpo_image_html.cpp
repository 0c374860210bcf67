// The picture object as an HTML IMG element.
#include <algorithm>
#include <exception>

#include "base/ansi_string.h"
#include "base/picture_format.h"
#include "richtext/formats/wpo_html_text.h"
#include "richtext/formats/wpo_image.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/object_factory.h"
#include "richtext/model/text_obj.h"
#include "richtext/model/twips.h"
#include "richtext/model/wp_defs.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

int PixelAttributeTwips(TWPCustomTextReader& reader, std::string_view name) {
  const std::int64_t pixels = std::min<std::int64_t>(HtmlAttributeCount(reader, name), kMaxPictureSide);
  return std::max(0, WPMulDiv(static_cast<int>(pixels), kTwipsPerInch, ScreenPixelsPerInch));
}

std::string PixelsText(int twips) {
  return '"' + std::to_string(std::max(0, WPMulDiv(twips, ScreenPixelsPerInch, kTwipsPerInch))) + '"';
}

}  // namespace

bool TWPOImage::ReadHTMLTag(std::string_view tagName, TWPCustomTextReader& reader) {
  if (!SameText(tagName, "IMG")) return false;
  if (const auto source = HtmlAttributeText(reader, "SRC")) {
    FileName = *source;
    StreamName = *source;
  }
  if (const auto alt = HtmlAttributeText(reader, "ALT"); alt && Record != nullptr)
    Record->ExtraText = alt->substr(0, kRecordTextLength);
  WidthTW = PixelAttributeTwips(reader, "WIDTH");
  HeightTW = PixelAttributeTwips(reader, "HEIGHT");
  return false;
}

// A picture beside a paragraph floats to the side with the more room, as a browser lays it out.
std::string TWPOImage::AlignText() const {
  if (Document == nullptr) return "\"left\"";
  const TTextHeader& header = Document->Header;
  const std::int64_t rightRoom = std::int64_t{header.LayoutTextWidth()} - Record->XOffsetTW - WidthTW;
  return rightRoom < Record->XOffsetTW ? "\"right\"" : "\"left\"";
}

void TWPOImage::ChooseHTMLImageFile(const std::string& htmlFilePath) {
  if (!HTMLImageFile.empty()) return;
  HTMLImageFile = !FileName.empty() ? FileName : StreamName;
  auto* document = dynamic_cast<TWPRTFTextIo*>(Document);
  if (!HTMLImageFile.empty() || document == nullptr) return;
  switch (document->HTMLCreateImages) {
    case wpciCreateImageEvent:
      // The program names the file, and writes it if it wants one: we write nothing.
      if (document->OnHTMLCreateImageEvent)
        document->OnHTMLCreateImageEvent(document->EditorControl, this, htmlFilePath, HTMLImageFile,
                                         Picture_);
      break;
    case wpciCreateImages:
      CreateHTMLImageFile(htmlFilePath);
      break;
    case wpciDontCreateImages:
      break;
  }
}

bool TWPOImage::WriteHTML(TStream& stream, const std::string& htmlFilePath) {
  try {
    ChooseHTMLImageFile(htmlFilePath);
    if (HTMLImageFile.empty()) return true;
    std::string html = "<IMG SRC=" + HtmlQuotedValue(MakeRelativeFileName(htmlFilePath, HTMLImageFile)) +
                       " WIDTH=" + PixelsText(WidthTW) + " HEIGHT=" + PixelsText(HeightTW);
    if (Record != nullptr && !Record->ExtraText.empty()) html += " ALT=" + HtmlQuotedValue(Record->ExtraText);
    if (Record != nullptr && Record->AnchorKind == kAnchorParagraph) html += " ALIGN=" + AlignText();
    html += ">";
    return WriteAll(stream, html);
  } catch (const std::exception&) {
    // A picture file that cannot be written fails the page rather than leaving a hole in it.
    return false;
  }
}
