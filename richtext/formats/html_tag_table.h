#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The HTML tags the reader knows and what each does. Tags outside this table are dropped (or kept as
// tag fields), so this table is the HTML vocabulary of the whole system.

enum THtmlTagKind : std::uint8_t {
  htkDocument = 0,   // body, title, basefont
  htkBlock = 1,      // p, li, td, th, h1..h8
  htkBreak = 2,      // br
  htkPicture = 3,    // img
  htkLink = 4,       // a
  htkAlign = 5,      // left, center, right, justified, justify; the sub-code is the TParAlign
  htkCharacter = 6,  // b, strong, u, i, em, sub, sup, pre, font, small, s, strike, del, span
  htkTable = 7,      // table, tr
  htkList = 8,       // div, ul, ol and the other blocks that hold paragraphs
  htkRule = 10,      // hr
  htkHead = 11,      // head
  htkHtml = 12,      // html
};

// Sub-codes within a kind, as the tag table gives them.
enum THtmlSubCode : std::uint8_t {
  hscBody = 0,
  hscTitle = 1,
  hscBaseFont = 2,
  hscBold = 1,
  hscUnderline = 2,
  hscItalic = 3,
  hscSub = 4,
  hscSuper = 5,
  hscPre = 6,
  hscFont = 7,
  hscSmall = 8,
  hscStrike = 9,
  hscSpan = 10,
  hscTableTag = 0,
  hscRow = 1,
  hscDivision = 0,
  hscBullets = 1,
  hscNumbers = 2,
  hscParagraph = 0,
  hscListItem = 1,
  hscCell = 2,
  hscHeading = 3,
  hscDefinition = 4,  // dt (level 0) and dd (level 1)
  hscQuote = 3,       // a division indented on both sides
  hscCentered = 4,    // a division whose paragraphs are centred
};

struct THtmlTagEntry {
  std::array<char, 11> Name{};  // lower case, zero-padded
  std::uint8_t Kind = 0;
  std::uint8_t SubCode = 0;
  std::uint8_t Level = 0;
};

class THtmlTagTable {
 public:
  static constexpr int kCapacity = 53;
  static constexpr std::size_t kMaxNameLength = 10;

  // The table every reader shares, filled once.
  static const THtmlTagTable& Shared();

  // Raises Exception("HTSymCount too small") when the table is full; names are cut to 10 characters.
  void AddHTMLTag(std::string_view name, std::uint8_t kind, std::uint8_t subCode, std::uint8_t level);
  // The entry of a lower-case name, or null.
  const THtmlTagEntry* Find(std::string_view name) const;
  int Count() const { return Count_; }

 private:
  std::array<THtmlTagEntry, kCapacity> Entries_{};
  int Count_ = 0;
};
