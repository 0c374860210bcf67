#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The number in an attribute value: leading blanks skipped, then the digits up to the next blank,
// other characters skipped; `limit` when it is larger (or when the digits would overflow).
int AttributeNumber(std::string_view value, int limit);

// Splits one tag into its name and attributes, fed byte by byte from behind its "<" to its ">".
//
// Trust rule: the tag is outside input. Only the first 20 characters of the name, the first 11
// attribute slots and 127 characters of each attribute name and value are kept, so a tag of any
// length costs a fixed amount of memory (unless its whole text is asked for, which grows with the
// input and no more).
class THtmlTagScanner {
 public:
  static constexpr std::size_t kMaxName = 20;
  static constexpr int kStoredSlots = 11;
  static constexpr std::size_t kMaxAttributeText = 127;

  // Empties the attribute list; with `keepText` every byte of the tag is also kept in Text().
  void Start(bool keepText);
  // The next byte of the tag; false once it was the closing ">".
  bool Feed(char c);
  // The tag began with "!--".
  bool IsComment() const { return Fed_ == 3 && Comment_; }

  // Lower case, without the "/" of a closing tag.
  std::string_view Name() const { return Name_; }
  bool Closing() const { return Closing_; }
  // The value of the first attribute whose name equals `name` without regard to case, or null. Values
  // have their character entities decoded.
  const char* GetAttribute(std::string_view name) const;
  // The tag's bytes between "<" and ">".
  const std::string& Text() const { return Text_; }
  // An entity in a value stood for a character the code page lacks, which reads as "?".
  bool Lossy() const { return Lossy_; }

 private:
  enum TState : std::uint8_t { tsName, tsAttrName, tsValue };
  struct TSlot {
    std::string Name;
    std::string Value;
  };

  void NameChar(char c);
  void AttrNameChar(char c);
  void ValueChar(char c);
  void NextSlot();
  TSlot* Current();

  std::array<TSlot, kStoredSlots> Slots_;
  int Slot_ = 0;
  int Used_ = 0;
  std::string Name_;
  std::string Text_;
  TState State_ = tsName;
  bool NameStarted_ = false;
  bool Closing_ = false;
  bool KeepText_ = false;
  bool Quoted_ = false;
  bool InApostrophes_ = false;
  bool ValueStarted_ = false;
  bool Comment_ = true;
  bool Lossy_ = false;
  int Fed_ = 0;
};
