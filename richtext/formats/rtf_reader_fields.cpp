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
  if (Destination_ == dsFieldResult && Field_ != fkNone && OuterFields_.size() < kMaxNestedFields)
    OuterFields_.push_back({Groups_.size(), Field_, FieldAttr_, LinkTarget_, LinkShown_, TextFieldName_,
                            TextFieldMask_, MergeKey_, MergeFirst_, MergeTrail_, FieldDisplay_,
                            FieldDisplayPos_});
  Destination_ = dsFieldResult;
  Field_ = fkOther;
}

void TWPRtfReader::EndField() {
  if (Field_ == fkTextField) PlaceTextField();
  if (Field_ == fkHyperlink) EndHyperlink();
  Field_ = fkNone;
}

void TWPRtfReader::EndInnerField() {
  EndField();
  TOuterField& outer = OuterFields_.back();
  Field_ = outer.Kind;
  FieldAttr_ = outer.Attr;
  LinkTarget_ = std::move(outer.LinkTarget);
  LinkShown_ = outer.LinkShown;
  TextFieldName_ = std::move(outer.TextFieldName);
  TextFieldMask_ = std::move(outer.TextFieldMask);
  MergeKey_ = outer.MergeKey;
  MergeFirst_ = outer.MergeFirst;
  MergeTrail_ = outer.MergeTrail;
  FieldDisplay_ = std::move(outer.Display);
  FieldDisplayPos_ = outer.DisplayPos;
  OuterFields_.pop_back();
}

void TWPRtfReader::StartFieldInstruction() {
  Instruction_.clear();
  InstructionQuoted_ = false;
  InstructionSwitch_ = false;
  SwitchLetterNext_ = false;
  PlaceSwitchAt_ = std::string::npos;
  FieldAttr_ = CurrentAttr;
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
  Field_ = fkOther;
  FieldDisplay_.clear();
  FieldDisplayPos_ = 0;
  if (StartsWithText(instruction, "REF ")) {
    const std::string_view name = FirstWord(instruction.substr(4));
    FieldDisplay_ = std::string(name) + ">";
    StartMergeField(name);
  } else if (StartsWithText(instruction, "MERGEFIELD ")) {
    StartMergeField(FirstWord(instruction.substr(11)));
  } else if (StartsWithText(instruction, "HYPERLINK ")) {
    Field_ = fkHyperlink;
    LinkTarget_ = LinkAddress(instruction);
    LinkShown_ = false;
  } else if (StartsWithText(instruction, "SYMBOL ")) {
    Field_ = fkDropResult;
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
  TextFieldName_ = TakeWord(instruction);
  TextFieldMask_ = TakeWord(instruction);
  if (TextFieldName_.empty()) return;
  if (!TWPObjectField::IsBuiltinName(TextFieldName_)) {
    Field_ = fkTextField;
    return;
  }
  Field_ = fkDropResult;
  PlaceTextField();
}

// Each field of a name shares the one object named after it; every occurrence has its own record.
void TWPRtfReader::PlaceTextField() {
  const std::string objectName = "#" + TextFieldName_ + "FIELD";
  const TTextObj* named = RtfText->FindObjectByName(objectName);
  TWPObjectField* object = named != nullptr ? dynamic_cast<TWPObjectField*>(named->Object) : nullptr;
  std::unique_ptr<TWPObjectField> made;
  if (object == nullptr) {
    made = std::make_unique<TWPObjectField>();
    made->ObjName = objectName;
    made->FieldName = TextFieldName_;
    made->FieldMask = TextFieldMask_;
    object = made.get();
  }
  const TAttr saved = CurrentAttr;
  CurrentAttr = FieldAttr_;
  if (AddPlacement(object, kAnchorInText) != nullptr) static_cast<void>(made.release());
  CurrentAttr = saved;
}

// A link keeps its text as the reader sees it, the target following hidden, as links read from a page
// do; a link without a result shows its target instead, so it stays visible.
void TWPRtfReader::EndHyperlink() {
  const TAttr saved = CurrentAttr;
  CurrentAttr.Style |= LinkShown_ ? afsHidden : afsHyperLink;
  for (char c : LinkTarget_) PutChar(static_cast<std::uint8_t>(c));
  CurrentAttr = saved;
  LinkTarget_.clear();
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
  Field_ = fkDropResult;
  ObjectRead_ = true;
}

void TWPRtfReader::StartMergeField(std::string_view name) {
  std::int32_t key = FindListItemKey(RtfText->TagNames, name);
  if (key == 0) key = RtfText->TagNames.AddNamed(name, {});
  MergeKey_ = static_cast<std::uint16_t>(std::clamp<std::int32_t>(key, 0, 0xFFFF));
  Field_ = fkMerge;
  MergeFirst_ = true;
  MergeTrail_ = false;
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
  switch (Field_) {
    case fkDropResult:
      return;
    case fkHyperlink: {
      const TAttr saved = CurrentAttr;
      CurrentAttr.Style |= afsHyperLink;
      LinkShown_ = true;
      PutChar(c);
      CurrentAttr = saved;
      return;
    }
    case fkTextField:
      Field_ = fkOther;
      PutChar(c);
      return;
    case fkMerge: {
      const TAttr saved = CurrentAttr;
      CurrentAttr.Tag = MergeKey_;
      if (MergeFirst_ || MergeTrail_) {
        CurrentAttr.Style = (CurrentAttr.Style | afsIsInsertpoint) & ~afsAutomatic;
        if (!FieldDisplay_.empty()) c = '<';
        // The insert point is the result's first letter: a pair's second byte belongs to it too.
        const TDoubleByteCodePage* wide = DoubleBytePageOfFont(*RtfText, CurrentAttr.Font);
        MergeTrail_ = MergeFirst_ && FieldDisplay_.empty() && wide != nullptr &&
                      wide->IsLeadByte(static_cast<unsigned char>(c));
        MergeFirst_ = false;
      } else {
        CurrentAttr.Style = (CurrentAttr.Style | afsAutomatic) & ~afsIsInsertpoint;
        if (!FieldDisplay_.empty()) {
          if (FieldDisplayPos_ >= FieldDisplay_.size()) {
            CurrentAttr = saved;
            return;
          }
          c = static_cast<unsigned char>(FieldDisplay_[FieldDisplayPos_++]);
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
  CurrentAttr = FieldAttr_;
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
