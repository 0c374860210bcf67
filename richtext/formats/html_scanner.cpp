#include "richtext/formats/html_scanner.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "richtext/formats/html_shared_tables.h"

namespace {

bool IsBlank(char c) {
  return static_cast<std::uint8_t>(c) <= ' ';
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

void Append(std::string& to, char c, std::size_t limit) {
  if (to.size() < limit) to += c;
}

}  // namespace

int AttributeNumber(std::string_view value, int limit) {
  std::size_t i = 0;
  while (i < value.size() && IsBlank(value[i])) ++i;
  long long number = 0;
  for (; i < value.size() && !IsBlank(value[i]); ++i) {
    if (value[i] < '0' || value[i] > '9') continue;
    number = std::min<long long>(number * 10 + (value[i] - '0'), limit);
  }
  return static_cast<int>(number);
}

void THtmlTagScanner::Start(bool keepText) {
  for (int i = 0; i < Used_; ++i) {
    Slots_[static_cast<std::size_t>(i)].Name.clear();
    Slots_[static_cast<std::size_t>(i)].Value.clear();
  }
  Slot_ = 0;
  Used_ = 0;
  Lossy_ = false;
  Name_.clear();
  Text_.clear();
  State_ = tsName;
  NameStarted_ = false;
  Closing_ = false;
  KeepText_ = keepText;
  Quoted_ = false;
  InApostrophes_ = false;
  ValueStarted_ = false;
  Comment_ = true;
  Fed_ = 0;
}

bool THtmlTagScanner::Feed(char c) {
  if (Fed_ < 3) Comment_ = Comment_ && c == "!--"[Fed_];
  ++Fed_;
  if (c == '>') {
    if (State_ == tsValue && Current() != nullptr)
      Current()->Value = DecodeHtmlEntities(Current()->Value, Lossy_);
    return false;
  }
  if (KeepText_) Text_ += c;
  switch (State_) {
    case tsName:
      NameChar(c);
      break;
    case tsAttrName:
      AttrNameChar(c);
      break;
    case tsValue:
      ValueChar(c);
      break;
  }
  return true;
}

void THtmlTagScanner::NameChar(char c) {
  // A "<" inside a tag does not start another one; in the name it separates like a blank.
  if (IsBlank(c) || c == '<') {
    if (NameStarted_) State_ = tsAttrName;
    return;
  }
  if (!NameStarted_ && c == '/' && !Closing_) {
    Closing_ = true;
    return;
  }
  // "<br/>": the slash that marks an element without content ends its name.
  if (NameStarted_ && c == '/') {
    State_ = tsAttrName;
    return;
  }
  NameStarted_ = true;
  Append(Name_, AsciiLower(c), kMaxName);
}

THtmlTagScanner::TSlot* THtmlTagScanner::Current() {
  return Slot_ < kStoredSlots ? &Slots_[static_cast<std::size_t>(Slot_)] : nullptr;
}

void THtmlTagScanner::NextSlot() {
  if (Slot_ < kStoredSlots && !Slots_[static_cast<std::size_t>(Slot_)].Name.empty()) {
    ++Slot_;
    Used_ = Slot_;
  }
  State_ = tsAttrName;
  Quoted_ = false;
  InApostrophes_ = false;
  ValueStarted_ = false;
}

void THtmlTagScanner::AttrNameChar(char c) {
  if (IsBlank(c) || c == '/') {
    NextSlot();
  } else if (c == '=') {
    State_ = tsValue;
  } else if (TSlot* slot = Current()) {
    Append(slot->Name, c, kMaxAttributeText);
    Used_ = Slot_ + 1;
  }
}

void THtmlTagScanner::ValueChar(char c) {
  TSlot* slot = Current();
  // A value that begins with an apostrophe runs to the next one, blanks and double quotes its own
  // (href='a "b" c').
  if (InApostrophes_ || (c == '\'' && !ValueStarted_ && !Quoted_)) {
    if (c == '\'')
      InApostrophes_ = !InApostrophes_;
    else if (slot != nullptr)
      Append(slot->Value, c, kMaxAttributeText);
    ValueStarted_ = true;
    return;
  }
  if (c == '"') {
    Quoted_ = !Quoted_;
    ValueStarted_ = true;
    return;
  }
  if (IsBlank(c) && !Quoted_) {
    // Blanks between "=" and the value belong to neither.
    if (!ValueStarted_) return;
    if (slot != nullptr) slot->Value = DecodeHtmlEntities(slot->Value, Lossy_);
    NextSlot();
    return;
  }
  ValueStarted_ = true;
  if (slot != nullptr) Append(slot->Value, c, kMaxAttributeText);
}

const char* THtmlTagScanner::GetAttribute(std::string_view name) const {
  for (int i = 0; i < Used_ && i < kStoredSlots; ++i) {
    const TSlot& slot = Slots_[static_cast<std::size_t>(i)];
    if (!slot.Name.empty() && SameText(slot.Name, name)) return slot.Value.c_str();
  }
  return nullptr;
}
