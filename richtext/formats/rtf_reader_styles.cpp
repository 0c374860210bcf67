// The style sheet into the document's style list, and \s applying a style it defined.
#include <algorithm>
#include <cstring>

#include "richtext/formats/rtf_control_words.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/model/wprtf_text.h"

using namespace rtf;

namespace {

constexpr std::size_t kMaxStyleName = 40;
constexpr std::size_t kMaxStyleText = 255;  // characters of an entry kept while it is read
constexpr std::int32_t kNotParagraphStyle = -1;

enum TStyleKind : std::uint8_t { skParagraph, skCharacter, skSection };

}  // namespace

void TWPRtfReader::StartStyleSheet() {
  Destination_ = dsStyleSheet;
  StyleSheetDepth_ = Depth();
  CopyParagraphImage(BeforeStyleSheet_, *CurPar);
  StartStyleEntry();
}

// Each entry starts from a plain paragraph, so no entry takes over the values of the one before.
void TWPRtfReader::StartStyleEntry() {
  StyleName_.clear();
  StyleNameDone_ = false;
  Style_ = {};
  CopyParagraphImage(*CurPar, TParagraph{});
}

void TWPRtfReader::StyleSheetChar(int c) {
  if (StyleNameDone_) return;
  if (c == ';') {
    StyleNameDone_ = true;
    // An entry written without a group of its own ends at its semicolon.
    if (Depth() == StyleSheetDepth_) {
      EndStyleEntry();
      StartStyleEntry();
    }
    return;
  }
  if (StyleName_.size() < kMaxStyleText) StyleName_ += static_cast<char>(c);
}

void TWPRtfReader::EndStyleEntry() {
  std::string name = StyleName_;
  name.erase(0, std::min(name.size(), name.find_first_not_of(' ')));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  name.resize(std::min(name.size(), kMaxStyleName));
  if (!name.empty()) {
    TRtfStyleBlock& block = Style_;
    const TParagraph& par = *CurPar;
    block.FirstIndent = par.FirstIndent;
    block.LeftIndent = par.LeftIndent;
    block.RightIndent = par.RightIndent;
    block.SpaceBefore = par.SpaceBefore;
    block.SpaceAfter = par.SpaceAfter;
    block.LineSpacing = par.LineSpacing;
    block.Flags = par.Flags & ~parNeedsReformat;
    block.Tabs = par.Tabs;
    block.Border = par.Border;
    block.Align = static_cast<std::uint8_t>(par.Align);
    block.Shading = par.Shading;
    block.ShadingColor = par.ShadingColor;
    block.NumberStyle = par.NumberStyle;
    block.NumberLevel = par.NumberLevel;
    block.Font = CurrentAttr.Font;
    block.Size = CurrentAttr.Size;
    block.Color = CurrentAttr.Color;
    block.BackColor = CurrentAttr.BGColor;
    block.CharStyle = CurrentAttr.Style;
    // Only paragraph styles are found by their number.
    if (block.Kind != skParagraph) block.Number = kNotParagraphStyle;
    RtfText->StyleList.AddNamed(name, AsBytes(block));
  }
  CurPar->Border.Flag = 0;
}

void TWPRtfReader::EndStyleSheet() {
  if (StyleSheetDepth_ < 0) return;
  if (!StyleName_.empty() && !StyleNameDone_) EndStyleEntry();
  CopyParagraphImage(*CurPar, BeforeStyleSheet_);
  StyleSheetDepth_ = -1;
}

bool TWPRtfReader::DoStyleProperty(int action, int value) {
  const bool inSheet = Destination_ == dsStyleSheet;
  switch (action) {
    case pStyle:
      // A style inside a field instruction, a bookmark name or a footnote would change the paragraph
      // around it.
      if (inSheet)
        Style_.Number = value;
      else if (Destination_ != dsFieldInstruction && Destination_ != dsBookmarkName &&
               Destination_ != dsFootnote)
        ApplyStyle(value);
      return true;
    case pStyleChar:
    case pStyleSection:
      if (inSheet) {
        Style_.Kind = action == pStyleChar ? skCharacter : skSection;
        (action == pStyleChar ? Style_.CharacterStyle : Style_.SectionStyle) = value;
      }
      return true;
    case pStyleBasedOn:
      if (inSheet) Style_.BasedOn = value;
      return true;
    case pStyleNext:
      if (inSheet) Style_.Next = value;
      return true;
    default:
      return false;
  }
}

// A style the file defined gives the paragraph and the text after it its look; a number the file did
// not define marks the paragraph, as other readers' styles are marked.
void TWPRtfReader::ApplyStyle(int number) {
  TParagraph& par = *CurPar;
  TParagraph& tmpl = ParTemplate;
  const std::uint8_t* found = FindStyleByNumber(RtfText->StyleList, number, 0);
  if (found == nullptr || number == kNotParagraphStyle) {
    for (TParagraph* p : {&par, &tmpl}) {
      p->Flags = number != 0 ? p->Flags | parOutline : p->Flags & ~parOutline;
      p->Style = 0;
    }
    return;
  }
  TRtfStyleBlock style;
  std::memcpy(&style, found, sizeof style);
  CurrentAttr.Font = style.Font;
  CurrentAttr.Size = style.Size;
  CurrentAttr.Color = style.Color;
  CurrentAttr.BGColor = style.BackColor;
  CurrentAttr.Style = style.CharStyle;
  for (TParagraph* p : {&tmpl, &par}) {
    p->FirstIndent = style.FirstIndent;
    p->LeftIndent = style.LeftIndent;
    p->RightIndent = style.RightIndent;
    p->SpaceBefore = style.SpaceBefore;
    p->SpaceAfter = style.SpaceAfter;
    p->LineSpacing = style.LineSpacing;
    p->Tabs = style.Tabs;
    p->Border = style.Border;
    p->Shading = style.Shading;
    p->ShadingColor = style.ShadingColor;
    p->NumberStyle = style.NumberStyle;
    p->NumberLevel = style.NumberLevel;
    p->Style = static_cast<std::uint32_t>(number);
    p->Flags &= ~parOutline;
  }
  tmpl.Align = static_cast<TParAlign>(std::min<int>(style.Align, paralBlock));
}
