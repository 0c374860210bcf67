#include <algorithm>
#include <string>

#include "base/ansi_string.h"
#include "base/double_byte_code_page.h"
#include "richtext/formats/rtf_link_field.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/model/text_fields.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr int kBookmarkPending = 32000;  // the index of a bookmark whose name is still being read
constexpr std::size_t kMaxBookmarkName = 255;
// Fields held deeper in results are read as if they stood alone, the outer result ending with them.
constexpr std::size_t kMaxNestedFields = 16;

bool StartsWithText(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && CompareText(text.substr(0, prefix.size()), prefix) == 0;
}

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  return text;
}

// Takes the first word off a text: up to the closing quote when it begins with one, else up to a
// blank.
std::string_view TakeWord(std::string_view& text) {
  text = SkipBlanks(text);
  std::string_view word;
  if (!text.empty() && text.front() == '"') {
    text.remove_prefix(1);
    word = text.substr(0, text.find('"'));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
  }
  std::size_t end = 0;
  while (end < text.size() && static_cast<unsigned char>(text[end]) > ' ') ++end;
  word = text.substr(0, end);
  text.remove_prefix(end);
  return word;
}

std::string_view FirstWord(std::string_view text) {
  return TakeWord(text);
}

}  // namespace

void TWPRtfReader::StartField() {
  if (Destination_ == dsFieldResult && Field_.Kind != fkNone && OuterFields_.size() < kMaxNestedFields)
    OuterFields_.push_back({Groups_.size(), Field_});
  Destination_ = dsFieldResult;
  Field_.Kind = fkOther;
}

void TWPRtfReader::EndField() {
  if (Field_.Kind == fkTextField) PlaceTextField();
  if (Field_.Kind == fkHyperlink) EndHyperlink();
  Field_.Kind = fkNone;
}

void TWPRtfReader::EndInnerField() {
  EndField();
  Field_ = std::move(OuterFields_.back().State);
  OuterFields_.pop_back();
}

void TWPRtfReader::StartFieldInstruction() {
  Instruction_.clear();
  InstructionQuoted_ = false;
  InstructionSwitch_ = false;
  SwitchLetterNext_ = false;
  PlaceSwitchAt_ = std::string::npos;
  Field_.Attr = CurrentAttr;
  Destination_ = dsFieldInstruction;
}

void TWPRtfReader::InstructionChar(int c) {
  if (Instruction_.size() >= rtf_link::kMaxInstruction) return;
  if (InstructionQuoted_) {
    if (c == '"') InstructionQuoted_ = false;
  } else if (c == '"') {
    InstructionQuoted_ = true;
  } else if (c == '\\') {
    InstructionSwitch_ = true;
    SwitchLetterNext_ = true;
    return;
  } else if (c <= ' ') {
    InstructionSwitch_ = false;
  }
  if (InstructionSwitch_) {
    // A link's place in a document (\l) is the word after the switch.
    if (SwitchLetterNext_ && c == 'l') PlaceSwitchAt_ = Instruction_.size();
    SwitchLetterNext_ = false;
    return;
  }
  if (Instruction_.empty() && c <= ' ') return;
  Instruction_ += static_cast<char>(c);
}

void TWPRtfReader::ReadField() {
  std::string_view instruction = SkipBlanks(Instruction_);
  Field_.Kind = fkOther;
  Field_.Display.clear();
  Field_.DisplayPos = 0;
  if (StartsWithText(instruction, "REF ")) {
    const std::string_view name = FirstWord(instruction.substr(4));
    Field_.Display = std::string(name) + ">";
    StartMergeField(name);
  } else if (StartsWithText(instruction, "MERGEFIELD ")) {
    StartMergeField(FirstWord(instruction.substr(11)));
  } else if (StartsWithText(instruction, "HYPERLINK ")) {
    Field_.Kind = fkHyperlink;
    Field_.LinkTarget = LinkAddress(instruction);
    Field_.LinkShown = false;
  } else if (StartsWithText(instruction, "SYMBOL ")) {
    Field_.Kind = fkDropResult;
    ReadSymbolField(SkipBlanks(instruction.substr(7)));
  } else if (StartsWithText(instruction, "INCLUDEPICTURE ") || StartsWithText(instruction, "IMPORT ")) {
    ReadPictureField(instruction.substr(instruction.find(' ')));
  } else {
    StartTextField(instruction);
  }
}

// The address of a HYPERLINK field: its first word, and the place its \l switch names after a "#"
// (a bookmark of this document alone, or a place in the other one).
std::string TWPRtfReader::LinkAddress(std::string_view instruction) const {
  constexpr std::size_t kAfterKeyword = 10;
  if (PlaceSwitchAt_ == std::string::npos || PlaceSwitchAt_ < kAfterKeyword ||
      PlaceSwitchAt_ > instruction.size())
    return std::string(FirstWord(instruction.substr(kAfterKeyword)));
  std::string address(FirstWord(instruction.substr(kAfterKeyword, PlaceSwitchAt_ - kAfterKeyword)));
  if (const std::string_view place = FirstWord(instruction.substr(PlaceSwitchAt_)); !place.empty())
    address += "#" + std::string(place);
  return address;
}

// Any other field is a text field object, which computes its text when shown. A field whose text
// the object cannot compute and that brings a result of its own (a table of contents from another
// program) keeps that result as text instead, so no text is lost; whether one comes is known only
// when the field's group ends.
void TWPRtfReader::StartTextField(std::string_view instruction) {
  Field_.TextFieldName = TakeWord(instruction);
  Field_.TextFieldMask = TakeWord(instruction);
  if (Field_.TextFieldName.empty()) return;
  if (!TWPObjectField::IsBuiltinName(Field_.TextFieldName)) {
    Field_.Kind = fkTextField;
    return;
  }
  Field_.Kind = fkDropResult;
  PlaceTextField();
}

// Each field of a name shares the one object named after it; every occurrence has its own record.
void TWPRtfReader::PlaceTextField() {
  const std::string objectName = "#" + Field_.TextFieldName + "FIELD";
  const TTextObj* named = RtfText->FindObjectByName(objectName);
  TWPObjectField* object = named != nullptr ? dynamic_cast<TWPObjectField*>(named->Object) : nullptr;
  std::unique_ptr<TWPObjectField> made;
  if (object == nullptr) {
    made = std::make_unique<TWPObjectField>();
    made->ObjName = objectName;
    made->FieldName = Field_.TextFieldName;
    made->FieldMask = Field_.TextFieldMask;
    object = made.get();
  }
  const TAttr saved = CurrentAttr;
  CurrentAttr = Field_.Attr;
  if (AddPlacement(object, kAnchorInText) != nullptr) static_cast<void>(made.release());
  CurrentAttr = saved;
}

// A link keeps its text as the reader sees it, the target following hidden, as links read from a page
// do; a link without a result shows its target instead, so it stays visible.
void TWPRtfReader::EndHyperlink() {
  const TAttr saved = CurrentAttr;
  CurrentAttr.Style |= Field_.LinkShown ? afsHidden : afsHyperLink;
  for (char c : Field_.LinkTarget) PutChar(static_cast<std::uint8_t>(c));
  CurrentAttr = saved;
  Field_.LinkTarget.clear();
}

void TWPRtfReader::ReadPictureField(std::string_view rest) {
  std::string fileName(FirstWord(rest));
  // Paths are written with their backslashes doubled.
  fileName.erase(
      std::unique(fileName.begin(), fileName.end(), [](char a, char b) { return a == '\\' && b == '\\'; }),
      fileName.end());
  // The field's result is the picture written for programs that do not follow the link: it goes
  // when the linked one is there, and stands in for it otherwise.
  if (!ReadLinkedPicture(fileName)) return;
  Field_.Kind = fkDropResult;
  ObjectRead_ = true;
}

void TWPRtfReader::StartMergeField(std::string_view name) {
  std::int32_t key = FindListItemKey(RtfText->TagNames, name);
  if (key == 0) key = RtfText->TagNames.AddNamed(name, {});
  Field_.MergeKey = static_cast<std::uint16_t>(std::clamp<std::int32_t>(key, 0, 0xFFFF));
  Field_.Kind = fkMerge;
  Field_.MergeFirst = true;
  Field_.MergeTrail = false;
}

void TWPRtfReader::ReadSymbolField(std::string_view rest) {
  int code = 0;
  while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
    code = std::min(code * 10 + (rest.front() - '0'), 0xFFFF);
    rest.remove_prefix(1);
  }
  const std::size_t quote = rest.find('"');
  const TAttr saved = CurrentAttr;
  if (quote != std::string_view::npos) {
    std::string_view font = rest.substr(quote + 1);
    font = font.substr(0, font.find('"'));
    if (!font.empty()) CurrentAttr.Font = static_cast<std::uint8_t>(Header->AddFontName(font));
  }
  if (code > 0 && code < 256) AddChar(static_cast<std::uint8_t>(code));
  CurrentAttr = saved;
}

void TWPRtfReader::FieldResultChar(int c) {
  switch (Field_.Kind) {
    case fkDropResult:
      return;
    case fkHyperlink: {
      const TAttr saved = CurrentAttr;
      CurrentAttr.Style |= afsHyperLink;
      Field_.LinkShown = true;
      PutChar(c);
      CurrentAttr = saved;
      return;
    }
    case fkTextField:
      Field_.Kind = fkOther;
      PutChar(c);
      return;
    case fkMerge: {
      const TAttr saved = CurrentAttr;
      CurrentAttr.Tag = Field_.MergeKey;
      if (Field_.MergeFirst || Field_.MergeTrail) {
        CurrentAttr.Style = (CurrentAttr.Style | afsIsInsertpoint) & ~afsAutomatic;
        if (!Field_.Display.empty()) c = '<';
        // The insert point is the result's first letter: a pair's second byte belongs to it too.
        const TDoubleByteCodePage* wide = DoubleBytePageOfFont(*RtfText, CurrentAttr.Font);
        Field_.MergeTrail = Field_.MergeFirst && Field_.Display.empty() && wide != nullptr &&
                            wide->IsLeadByte(static_cast<unsigned char>(c));
        Field_.MergeFirst = false;
      } else {
        CurrentAttr.Style = (CurrentAttr.Style | afsAutomatic) & ~afsIsInsertpoint;
        if (!Field_.Display.empty()) {
          if (Field_.DisplayPos >= Field_.Display.size()) {
            CurrentAttr = saved;
            return;
          }
          c = static_cast<unsigned char>(Field_.Display[Field_.DisplayPos++]);
        }
      }
      PutChar(c);
      CurrentAttr = saved;
      return;
    }
    default:
      // Fields the document has no object for keep their result as text, so nothing is lost.
      PutChar(c);
  }
}

void TWPRtfReader::EndFieldInstruction() {
  const TAttr saved = CurrentAttr;
  CurrentAttr = Field_.Attr;
  ReadField();
  CurrentAttr = saved;
}

void TWPRtfReader::StartBookmark() {
  BookmarkIndex_ = kBookmarkPending;
  BookmarkName_.clear();
  BookmarkActive_ = true;
  Destination_ = dsBookmarkName;
}

void TWPRtfReader::BookmarkChar(int c) {
  if (BookmarkName_.size() < kMaxBookmarkName) BookmarkName_ += static_cast<char>(c);
}

void TWPRtfReader::EndBookmarkName() {
  TStringList& names = RtfText->BookmarkNames;
  int index = names.IndexOf(BookmarkName_);
  if (index < 0) index = names.Add(BookmarkName_);
  BookmarkIndex_ = std::min(index, 0xFFFF);
  MarkBookmark(CurrentAttr);
  // The start's group ends here; the text after it carries the mark.
  if (!Groups_.empty()) MarkBookmark(Groups_.back().Attr);
}

void TWPRtfReader::MarkBookmark(TAttr& attr) const {
  attr.Style |= afsBookmark;
  attr.Tag = static_cast<std::uint16_t>(BookmarkIndex_);
}

void TWPRtfReader::EndBookmark() {
  if (BookmarkIndex_ >= 0 && BookmarkIndex_ < RtfText->BookmarkNames.Count())
    RtfText->BookmarkNames.Put(BookmarkIndex_, BookmarkName_);
  // The end's group would give the text after it the mark back when it closes; the mark ends here.
  for (TAttr* attr : {&CurrentAttr, Groups_.empty() ? nullptr : &Groups_.back().Attr}) {
    if (attr == nullptr || (attr->Style & afsBookmark) == 0) continue;
    attr->Style &= ~afsBookmark;
    attr->Tag = 0;
  }
  BookmarkActive_ = false;
  Destination_ = dsSkip;
}
