#include "spell/main_dictionary.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/code_page.h"
#include "base/exception.h"
#include "base/strings.h"
#include "spell/phonetics_map.h"

namespace {

// The walk stops adding once the list holds more than this many strings.
constexpr int kMaxPhoneticListCount = 500;
// Comparing a word with a string costs about one unit of work for each block of this many characters
// they share; the words of real dictionaries fit in one block.
constexpr std::size_t kCompareBlock = 32;

std::uint32_t LoadU32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

TMainDictionary::~TMainDictionary() {
  SetActive(false);
}

bool TMainDictionary::ReadLayout(std::span<const std::uint8_t> file, TLayout& layout) {
  if (file.size() <= adm::kHeaderSize || !std::equal(adm::kBanner.begin(), adm::kBanner.end(), file.begin()))
    return false;
  try {
    TByteReader in(file);
    in.Seek(adm::kTitleLengthOffset);
    const std::size_t titleLength = in.U8();
    std::u16string title;
    for (std::size_t i = 0; i < titleLength; ++i) title.push_back(in.U16());
    in.U16();
    layout.Title = ActiveCodePage().FromUtf16(title);
    layout.Language = in.U32();
    layout.WordCount = in.U32();
    layout.NodeCount = in.U32();
    std::uint64_t offset = adm::NodeArraysOffset(titleLength);
    std::uint64_t number = 0;
    for (int k = 0; k < adm::kClassCount; ++k) {
      layout.ClassCounts[k] = in.U32();
      layout.ClassOffsets[k] = offset;
      layout.FirstNumbers[k] = number;
      offset += std::uint64_t{layout.ClassCounts[k]} * adm::NodeSize(k);
      number += layout.ClassCounts[k];
    }
    // The node count chooses how child entries are read, so it must describe the arrays.
    if (number != layout.NodeCount || offset + 4 > file.size()) return false;
    layout.NodeArraysEnd = offset;
    layout.LinkageSize = in.U32At(offset);
    return offset + 4 + layout.LinkageSize + adm::kTrailerSize <= file.size();
  } catch (const EReadError&) {
    return false;
  }
}

void TMainDictionary::Open(const std::string& fileName) {
  TMappedFile file;
  if (!file.Open(fileName)) return;
  HitCount = 0;
  const bool wasActive = Active_;
  SetActive(false);
  TLayout layout;
  if (!ReadLayout(file.Data(), layout)) return;
  Layout_ = std::move(layout);
  FileName_ = fileName;
  file.Close();
  SetActive(wasActive);
}

void TMainDictionary::SetActive(bool value) {
  if (value == Active_ || FileName_.empty()) return;
  ForgetPath();
  if (!value) {
    File_.Close();
    Linkage_ = {};
    Active_ = false;
    return;
  }
  // The file may have changed since it was opened, so the mapped bytes are checked again and the
  // layout is taken from them.
  TMappedFile file;
  TLayout layout;
  if (!file.Open(FileName_) || !ReadLayout(file.Data(), layout)) return;
  Layout_ = std::move(layout);
  File_ = std::move(file);
  const std::span<const std::uint8_t> data = File_.Data();
  Linkage_ = data.subspan(Layout_.NodeArraysEnd + 4, Layout_.LinkageSize);
  std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(Layout_.NodeArraysEnd + 4 + Layout_.LinkageSize),
              FirstChars_.size(), FirstChars_.begin());
  // A dictionary opened again keeps its cache's memory and empties it: a fresh one costs a megabyte
  // of zeroed pages at every opening.
  if (Answers_ == nullptr)
    Answers_ = std::make_unique<TWordAnswerCache>();
  else
    Answers_->Clear();
  Active_ = true;
}

bool TMainDictionary::EnsureActive() {
  if (!Active_) SetActive(true);
  return Active_;
}

const std::uint8_t* TMainDictionary::NodeBytes(std::uint32_t number, int& nodeClass) const {
  if (!Active_) return nullptr;
  // The node's class is the last one that starts at or before its number (classes without nodes
  // start where the next one does); counted without branches, as every child of a look-up asks.
  int k = 0;
  for (int next = 1; next < adm::kClassCount; ++next) k += number >= Layout_.FirstNumbers[next] ? 1 : 0;
  const std::uint64_t index = number - Layout_.FirstNumbers[k];
  if (index >= Layout_.ClassCounts[k]) return nullptr;
  nodeClass = k;
  return File_.Data().data() + Layout_.ClassOffsets[k] + index * adm::NodeSize(k);
}

void TMainDictionary::Unpack(const std::uint8_t* bytes, int nodeClass, TNode& node) {
  node.Word = adm::UnpackNodeWord(LoadU32(bytes));
  node.Extra = {reinterpret_cast<const char*>(bytes + 4), static_cast<std::size_t>(nodeClass)};
}

bool TMainDictionary::ReadNode(std::uint32_t number, TNode& node) const {
  int nodeClass = 0;
  const std::uint8_t* bytes = NodeBytes(number, nodeClass);
  if (bytes == nullptr) return false;
  Unpack(bytes, nodeClass, node);
  return true;
}

bool TMainDictionary::ReadChildList(std::uint32_t& offset, std::uint32_t& node) const {
  const auto fits = [&](std::size_t count) {
    return offset <= Linkage_.size() && count <= Linkage_.size() - offset;
  };
  if (!fits(1)) return false;
  const std::uint8_t b0 = Linkage_[offset];
  if (Layout_.NodeCount <= adm::kMaxNodeCountForShortEntries) {
    if (!fits(2)) return false;
    node = b0 | (Linkage_[offset + 1] << 8);
    offset += 2;
  } else if (b0 & 0x80) {
    if (!fits(2)) return false;
    node = ((b0 & 0x7Fu) << 8) | Linkage_[offset + 1];
    offset += 2;
  } else {
    if (!fits(3)) return false;
    node = (std::uint32_t{b0} << 16) | (Linkage_[offset + 1] << 8) | Linkage_[offset + 2];
    offset += 3;
  }
  return true;
}

TMainDictionary::TChildren TMainDictionary::ChildrenOf(const adm::TNodeWord& word) const {
  if (word.ChildCount == 1) return {1, word.Reference, false};
  if (word.ChildCount > 1) return {word.ChildCount, word.Reference, true};
  // A count byte outside the linkage area is damage: the node is treated as a leaf.
  if (word.Reference == adm::kNoChildren || word.Reference >= Linkage_.size()) return {};
  return {Linkage_[word.Reference], word.Reference + 1, true};
}

TMainDictionary::TChildren TMainDictionary::FirstCharChildren(std::uint8_t c) const {
  const std::uint8_t* entry = &FirstChars_[c * adm::kFirstCharEntrySize];
  const std::uint32_t count = entry[adm::kFirstCharCountOffset];
  return {count, LoadU32(entry + adm::kFirstCharReferenceOffset), count != 1};
}

template <class Visit>
void TMainDictionary::VisitChildren(const TChildren& children, Visit&& visit) const {
  TNode child;
  if (!children.Listed) {
    if (children.Count == 1 && ReadNode(children.Reference, child)) visit(child);
    return;
  }
  std::uint32_t offset = children.Reference;
  for (std::uint32_t i = 0; i < children.Count; ++i) {
    std::uint32_t number = 0;
    if (!ReadChildList(offset, number) || !ReadNode(number, child) || !visit(child)) return;
  }
}

// The hot loop of every look-up: only the character byte of each child is read until one matches.
// A damaged entry ends the list, as in VisitChildren.
bool TMainDictionary::FindChild(const TChildren& children, std::uint8_t c, TNode& child) const {
  if (!children.Listed) {
    TNode only;
    if (children.Count != 1 || !ReadNode(children.Reference, only) || only.Word.Char != c) return false;
    child = only;
    return true;
  }
  std::uint32_t offset = children.Reference;
  for (std::uint32_t i = 0; i < children.Count; ++i) {
    std::uint32_t number = 0;
    int nodeClass = 0;
    const std::uint8_t* bytes = ReadChildList(offset, number) ? NodeBytes(number, nodeClass) : nullptr;
    if (bytes == nullptr) return false;
    // The node word is little-endian with the character in its low byte.
    if (bytes[0] != c) continue;
    Unpack(bytes, nodeClass, child);
    return true;
  }
  return false;
}

bool TMainDictionary::FindWord(std::string_view word) {
  if (!EnsureActive() || word.empty()) return false;
  bool found = false;
  if (Answers_->Find(word, found)) return found;
  found = WalkWord(word);
  Answers_->Store(word, found);
  return found;
}

bool TMainDictionary::WalkWord(std::string_view word) const {
  TWalkPoint point;
  return Reach(word, point) && point.EndOfWord;
}

TMainDictionary::TWalkPoint TMainDictionary::FirstCharPoint(std::uint8_t c) const {
  return {FirstChars_[c * adm::kFirstCharEntrySize] != 0, {}, FirstCharChildren(c)};
}

bool TMainDictionary::Advance(TWalkPoint& point, char c) const {
  if (!point.Extra.empty()) {
    if (point.Extra.front() != c) return false;
    point.Extra.remove_prefix(1);
    point.EndOfWord = false;
    return true;
  }
  TNode child;
  if (point.Children.Count == 0 || !FindChild(point.Children, static_cast<std::uint8_t>(c), child))
    return false;
  point = {child.Word.EndOfWord, child.Extra, ChildrenOf(child.Word)};
  return true;
}

bool TMainDictionary::Reach(std::string_view text, TWalkPoint& point) const {
  const std::size_t shared = static_cast<std::size_t>(
      std::mismatch(text.begin(), text.end(), Path_.begin(), Path_.end()).first - text.begin());
  // The path ended where the dictionary has no word going on; text shares that beginning.
  if (shared > PathPoints_.size()) return false;
  std::size_t p = shared;
  if (shared == 0) {
    point = FirstCharPoint(static_cast<std::uint8_t>(text.front()));
    p = 1;
  } else if (shared < text.size()) {
    if (!AdvanceFromPath(PathPoints_[shared - 1], text[shared], point)) return false;
    p = shared + 1;
  } else {
    point = PathPoints_[shared - 1].Point;
  }
  // Each step consumes a character, so even a damaged file cannot make this loop.
  for (; p < text.size(); ++p)
    if (!Advance(point, text[p])) return false;
  return true;
}

bool TMainDictionary::AdvanceFromPath(const TPathPoint& from, char c, TWalkPoint& point) const {
  point = from.Point;
  if (!point.Extra.empty()) return Advance(point, c);
  const std::string_view chars(PathChildChars_.data() + from.FirstChild, from.ChildCount);
  const std::size_t at = chars.find(c);
  TNode child;
  if (at == std::string_view::npos || !ReadNode(PathChildNodes_[from.FirstChild + at], child)) return false;
  point = {child.Word.EndOfWord, child.Extra, ChildrenOf(child.Word)};
  return true;
}

void TMainDictionary::ReadPathChildren(TPathPoint& point) {
  point.FirstChild = static_cast<std::uint32_t>(PathChildChars_.size());
  const TChildren& children = point.Point.Children;
  TNode child;
  if (!children.Listed) {
    if (children.Count == 1 && ReadNode(children.Reference, child)) {
      PathChildChars_.push_back(static_cast<char>(child.Word.Char));
      PathChildNodes_.push_back(children.Reference);
    }
  } else {
    std::uint32_t offset = children.Reference;
    for (std::uint32_t i = 0; i < children.Count; ++i) {
      std::uint32_t number = 0;
      if (!ReadChildList(offset, number) || !ReadNode(number, child)) break;
      PathChildChars_.push_back(static_cast<char>(child.Word.Char));
      PathChildNodes_.push_back(number);
    }
  }
  point.ChildCount = static_cast<std::uint32_t>(PathChildChars_.size()) - point.FirstChild;
}

void TMainDictionary::KeepPathOf(std::string_view word) {
  ForgetPath();
  if (word.empty() || !EnsureActive()) return;
  TWalkPoint point = FirstCharPoint(static_cast<std::uint8_t>(word.front()));
  for (std::size_t p = 1;; ++p) {
    PathPoints_.push_back({point});
    if (point.Extra.empty()) ReadPathChildren(PathPoints_.back());
    if (p == word.size() || !AdvanceFromPath(PathPoints_.back(), word[p], point)) break;
  }
  Path_ = word;
}

void TMainDictionary::ForgetPath() {
  Path_.clear();
  PathPoints_.clear();
  PathChildChars_.clear();
  PathChildNodes_.clear();
}

void TMainDictionary::AddNextChars(std::string_view prefix, std::bitset<256>& chars) {
  if (!EnsureActive()) return;
  if (prefix.empty()) {
    for (std::size_t c = 0; c < chars.size(); ++c) {
      const std::uint8_t* entry = &FirstChars_[c * adm::kFirstCharEntrySize];
      if (entry[0] != 0 || entry[adm::kFirstCharCountOffset] != 0) chars.set(c);
    }
    return;
  }
  TWalkPoint point;
  if (prefix.size() <= PathPoints_.size() && Path_.starts_with(prefix)) {
    const TPathPoint& at = PathPoints_[prefix.size() - 1];
    point = at.Point;
    if (point.Extra.empty()) {
      for (std::uint32_t i = 0; i < at.ChildCount; ++i)
        chars.set(static_cast<std::uint8_t>(PathChildChars_[at.FirstChild + i]));
      return;
    }
  } else if (!Reach(prefix, point)) {
    return;
  }
  // The prefix may end inside a node's extra characters.
  if (!point.Extra.empty()) {
    chars.set(static_cast<std::uint8_t>(point.Extra.front()));
    return;
  }
  VisitChildren(point.Children, [&](const TNode& child) {
    chars.set(child.Word.Char);
    return true;
  });
}

struct TMainDictionary::TWalk {
  TWalk(const TPhoneticsMap& map, TStrings& list, std::string code, std::uint64_t budget)
      : Map(map), List(list), Code(std::move(code)), WorkLeft(budget) {}

  // Tests the word of `length` characters in the buffer; false when the walk must leave this subtree.
  bool Test(std::size_t length) {
    const std::string_view word(Buffer.data(), length);
    Spend(length);
    Map.Encode(word, Candidate);
    if (Candidate != Code) return Candidate.size() <= Code.size();
    if (List.Count() > kMaxPhoneticListCount) return false;
    Spend(static_cast<std::uint64_t>(List.Count()) * (1 + length / kCompareBlock));
    if (List.IndexOf(word) < 0) List.Add(std::string(word));
    return true;
  }

  // False when no word beginning with the buffer's first `length` characters can have the code:
  // the part of the code those characters fix already differs. Progress has seen a beginning of
  // them, and goes on over the rest.
  bool MayMatch(std::size_t length, TPhoneticsMap::TCodeProgress& progress) {
    Spend(length);
    Map.ContinueSharedPart(std::string_view(Lower.data(), length), progress);
    return Code.starts_with(progress.Code);
  }

  // Spells a character at `position` of the buffer and of its lower-case copy.
  void Put(std::size_t position, char c) {
    Buffer[position] = c;
    Lower[position] = CodePage.Lower(c);
  }

  void Spend(std::uint64_t work) { WorkLeft -= std::min(work, WorkLeft); }

  const TPhoneticsMap& Map;
  TStrings& List;
  const std::string Code;
  std::string Candidate;
  const TCodePage& CodePage = ActiveCodePage();
  std::array<char, adm::kMaxWordLength> Buffer{};
  std::array<char, adm::kMaxWordLength> Lower{};
  std::uint64_t WorkLeft;
};

void TMainDictionary::Collect(TWalk& walk, const TNode& node, std::size_t position,
                              const TPhoneticsMap::TCodeProgress& before) const {
  // Words longer than the buffer cannot be spelled out; what lies below them is left alone.
  if (walk.WorkLeft == 0 || position + 1 + node.Extra.size() > walk.Buffer.size()) return;
  walk.Spend(1);
  walk.Put(position, static_cast<char>(node.Word.Char));
  TPhoneticsMap::TCodeProgress progress = before;
  if (!walk.MayMatch(position + 1, progress)) return;
  if (node.Word.EndOfWord && !walk.Test(position + 1)) return;
  for (std::size_t e = 0; e < node.Extra.size(); ++e) walk.Put(position + 1 + e, node.Extra[e]);
  const std::size_t next = position + 1 + node.Extra.size();
  VisitChildren(ChildrenOf(node.Word), [&](const TNode& child) {
    Collect(walk, child, next, progress);
    return walk.WorkLeft > 0;
  });
}

void TMainDictionary::AddPhoneticSuggestions(std::string_view word, const TPhoneticsMap& map,
                                             TStrings& list) {
  std::string code;
  map.Encode(word, code);
  if (code.size() <= 1 || !EnsureActive()) return;
  TWalk walk(map, list, std::move(code), WalkWorkBudget);
  const std::string_view prefix = word.substr(
      0, std::min<std::size_t>(word.size(), static_cast<std::size_t>(std::max(map.StartDepth, 0))));
  TNode node;
  if (!ReadNode(0, node)) return;
  if (prefix.empty()) {
    VisitChildren(ChildrenOf(node.Word), [&](const TNode& child) {
      Collect(walk, child, 0, {});
      return walk.WorkLeft > 0;
    });
    return;
  }
  // Descend along the prefix. When it ends inside a node's extra characters, the node is collected
  // from its own character on, which spells the prefix again and then the words behind it.
  std::size_t ownPosition = 0;
  for (std::size_t p = 0; p < prefix.size();) {
    if (p >= walk.Buffer.size() ||
        !FindChild(ChildrenOf(node.Word), static_cast<std::uint8_t>(prefix[p]), node))
      return;
    ownPosition = p++;
    for (std::size_t e = 0; e < node.Extra.size() && p < prefix.size(); ++e, ++p)
      if (node.Extra[e] != prefix[p]) return;
  }
  for (std::size_t p = 0; p < ownPosition; ++p) walk.Put(p, prefix[p]);
  Collect(walk, node, ownPosition, {});
}
