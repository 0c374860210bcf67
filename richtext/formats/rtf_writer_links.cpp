#include <algorithm>

#include "richtext/formats/rtf_link_field.h"
#include "richtext/formats/rtf_writer.h"
#include "richtext/model/wprtf_text.h"

namespace {

// Characters that write a field, an object or a footnote of their own, which a link's result does
// not hold.
constexpr WrtStyle kOwnFields = afsIsObject | afsIsFootnote | afsIsInsertpoint | afsAutomatic | afsIsRTFCode;

}  // namespace

std::optional<TWPRTFWriter::TLinkAddress> TWPRTFWriter::LinkAddressAhead() const {
  bool text = false;
  TLinkAddress ahead;
  std::string& address = ahead.Text;
  int from = CurChar;
  for (const TLine* line = CurLine; line != nullptr; line = line->Next, from = 0) {
    if (line->Attrs == nullptr) return std::nullopt;
    const bool lastLine = CurPar == ToPar && line == ToLine;
    const int end = lastLine ? std::min<int>(ToPos, line->Length) : line->Length;
    for (int i = from; i < end; ++i) {
      const WrtStyle style = line->Attrs[static_cast<std::size_t>(i)].Style;
      if (style & kOwnFields) return std::nullopt;
      const bool link = (style & afsHyperLink) != 0, hidden = (style & afsHidden) != 0;
      if (address.empty() && link && !hidden) {
        text = true;
        continue;
      }
      if (!text || link || !hidden) return address.empty() ? std::nullopt : std::optional(ahead);
      if (address.empty()) ahead.Attr = line->Attrs[static_cast<std::size_t>(i)];
      address += line->Text[static_cast<std::size_t>(i)];
    }
    if (lastLine) break;
  }
  return address.empty() ? std::nullopt : std::optional(ahead);
}

void TWPRTFWriter::OpenLinkField() {
  const std::optional<TLinkAddress> address = LinkAddressAhead();
  if (!address) return;
  const std::optional<std::string> instruction = rtf_link::Instruction(address->Text);
  if (!instruction) return;
  // The field's own words are those of the address, which our reader gives it back hidden at the
  // field's end; shown, so that they hide no result. The result has words of its own.
  HiddenBeforeLink_ = LastRunHidden;
  TAttr words = address->Attr;
  words.Style &= ~afsHidden;
  Put("{\\field\\plain");
  CharacterWords(words);
  Put("{\\*\\fldinst{" + EscapeText(*instruction) + "}}{\\fldrslt{");
  LinkFieldOpen_ = true;
  LinkAddressLength_ = static_cast<int>(address->Text.size());
}

void TWPRTFWriter::CloseLinkField() {
  Put("}}}");
  LinkFieldOpen_ = false;
  LastRunHidden = HiddenBeforeLink_;
  LinkAddressLeft_ = LinkAddressLength_;
  EndRunWords();
}

bool TWPRTFWriter::SkipsLinkAddress(const TAttr& attr) {
  if ((attr.Style & afsHidden) == 0 || (attr.Style & afsHyperLink) != 0) {
    LinkAddressLeft_ = 0;
    return false;
  }
  return RunLength(CurLine->Length - CurChar) <= LinkAddressLeft_;
}

int TWPRTFWriter::TakeLinkAddress(int count) {
  const int taken = std::min(count, LinkAddressLeft_);
  LinkAddressLeft_ -= taken;
  return taken;
}
