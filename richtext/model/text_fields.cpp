#include "richtext/model/text_fields.h"

#include "base/ansi_string.h"
#include "base/property_block.h"
#include "richtext/model/document_platform.h"
#include "richtext/model/numbering_text.h"
#include "richtext/model/wp_list.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

// The frame colour of tag fields.
constexpr TColor kFieldFrameColor = clBlack;

constexpr std::string_view kBuiltinNames[] = {"PAGE", "NEXTPAGE", "PRIORPAGE", "NUMPAGES",
                                              "TIME", "DATE",     "PARNUM"};

}  // namespace

TWPObjectField::TWPObjectField(TComponent* owner) : TWPObject(owner) {
  MouseHits = false;
}

TWPRTFTextIo* TWPObjectField::Owner() const {
  return dynamic_cast<TWPRTFTextIo*>(Document);
}

std::string TWPObjectField::GetFieldText(bool measuring) {
  Measuring = measuring;
  struct TMeasuringOff {
    bool& Flag;
    ~TMeasuringOff() { Flag = false; }
  } off{Measuring};
  TWPRTFTextIo* doc = Owner();
  if (doc != nullptr && doc->OnTextFieldGetText) {
    bool done = false;
    std::string text = doc->OnTextFieldGetText(doc->EditorControl, this, done);
    if (done) return text;
  }
  std::string text = GetBuiltinFieldText();
  return text.empty() ? "<" + FieldName + ">" : text;
}

bool TWPObjectField::IsBuiltinName(std::string_view name) {
  for (std::string_view builtin : kBuiltinNames)
    if (SameText(name, builtin)) return true;
  return false;
}

std::string TWPObjectField::GetBuiltinFieldText() {
  TWPRTFTextIo* doc = Owner();
  const bool printing = doc != nullptr && doc->Printing;
  const int offset = doc != nullptr ? doc->PageNumberOffset : 0;
  const int page = (doc == nullptr ? 0 : printing ? doc->PrintPageNumber : doc->CurrentPage) + offset;
  const int count = doc == nullptr ? 0 : printing ? doc->PrintPageCount : doc->PageCount;
  if (SameText(FieldName, "PAGE") || SameText(FieldName, "NEXTPAGE")) {
    PageDependent = true;
    if (Measuring) return NinesOfLength(count);
    return std::to_string(SameText(FieldName, "PAGE") ? page : page + 1);
  }
  if (SameText(FieldName, "PRIORPAGE")) {
    PageDependent = true;
    if (Measuring) return NinesOfLength(count);
    return page <= 1 ? " " : std::to_string(page - 1);
  }
  if (SameText(FieldName, "NUMPAGES")) {
    PageDependent = true;
    return std::to_string(count);
  }
  // The short format, as the date's: a time laid out once keeps no seconds that would stand still.
  if (SameText(FieldName, "TIME")) return TDocumentPlatform::Current().ShortTime();
  if (SameText(FieldName, "DATE")) return TDocumentPlatform::Current().ShortDate();
  if (SameText(FieldName, "PARNUM")) return std::to_string(ParagraphIndex + 1);
  return {};
}

void TWPObjectField::AskBounds() const {
  auto* self = const_cast<TWPObjectField*>(this);
  self->BoundsWidth = self->BoundsHeight = self->BoundsBase = -1;
  TWPRTFTextIo* doc = Owner();
  if (doc != nullptr && doc->OnTextFieldGetBounds)
    doc->OnTextFieldGetBounds(doc->EditorControl, self, self->BoundsWidth, self->BoundsHeight,
                              self->BoundsBase);
}

int TWPObjectField::GetDefaultWidthTW() const {
  AskBounds();
  return BoundsWidth;
}

int TWPObjectField::GetDefaultHeightTW() const {
  AskBounds();
  return BoundsHeight;
}

void TWPObjectField::DefineProperties(TPropertyTable& table) {
  TWPObject::DefineProperties(table);
  table.String(
      "FieldName", [this] { return FieldName; }, [this](std::string v) { FieldName = std::move(v); });
  table.String(
      "FieldMask", [this] { return FieldMask; }, [this](std::string v) { FieldMask = std::move(v); });
}

TWPTagField::TWPTagField(TComponent* owner)
    : TWPObjectField(owner), BackColor(clBtnFace), FrameColor(kFieldFrameColor) {}

std::string TWPTagField::GetFieldText(bool measuring) {
  (void)measuring;
  const std::string tag = GetTag();
  return tag.empty() ? "<>" : " " + tag + " ";
}

void TWPTagField::DefineProperties(TPropertyTable& table) {
  TWPObjectField::DefineProperties(table);
  table.String(
      "Code", [this] { return GetCode(); }, [this](const std::string& v) { SetCode(v); });
  table.String(
      "Tag", [this] { return GetTag(); }, [this](const std::string& v) { SetTag(v); });
  table.Integer(
      "BoxOpt", [this] { return BoxOpt; },
      [this](std::int64_t v) { BoxOpt = static_cast<TWPObjectFieldFrameOpt>(v & kAllFieldFrameOpts); });
}

std::string TWPNumberingField::GetFieldText(bool measuring) {
  (void)measuring;
  Level = nullptr;
  TWPRTFTextIo* doc = Owner();
  if (Paragraph == nullptr || doc == nullptr) return {};
  Measuring = true;
  std::string text = ParagraphNumberText(*doc, Paragraph, doc->OutlineMode, Level);
  Measuring = false;
  return text;
}

int TWPNumberingField::GetDefaultWidthTW() const {
  const TWPRTFTextIo* doc = Owner();
  if (Paragraph == nullptr || doc == nullptr) return 0;
  const TNumberLevel* style = doc->NumberStyles.GetStyle(Paragraph->NumberStyle);
  return style != nullptr ? style->Indent : 0;
}
