// Footnotes, named paragraph formats and table definitions: records readers add beside the text.
#include <algorithm>
#include <array>
#include <cctype>
#include <span>

#include "richtext/model/wprtf_text.h"

namespace {

constexpr int kLargestFootnoteId = 65535;
constexpr int kLargestParStyleNumber = 255;
constexpr std::size_t kTableDefNameLength = 100;

// The largest number + 1, or once that passes `largest` the smallest number no record uses; 0 when
// every number is taken. Numbers never wrap to 0, which means "none".
template <class Records, class NumberOf>
int NextFreeNumber(const Records& records, int largest, NumberOf numberOf) {
  int top = 0;
  for (const auto& record : records) top = std::max<int>(top, numberOf(*record));
  if (top < largest) return top + 1;
  std::vector<bool> used(static_cast<std::size_t>(largest) + 1);
  for (const auto& record : records) used[static_cast<std::size_t>(numberOf(*record))] = true;
  for (int n = 1; n <= largest; ++n)
    if (!used[static_cast<std::size_t>(n)]) return n;
  return 0;
}

std::string ParStyleName(std::string_view name) {
  std::string cut(name.substr(0, kParStyleNameLength));
  for (char& c : cut) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return cut;
}

std::array<std::int32_t, 3> TableDefValues(std::int32_t a, std::int32_t b, std::int32_t c) {
  return {a, b, c};
}

}  // namespace

TFootnoteRec* AddFootnote(TWPRTFText& doc, char mark, int number, std::string_view text) {
  const int id =
      NextFreeNumber(doc.Footnotes_, kLargestFootnoteId, [](const TFootnoteRec& f) { return f.Id; });
  if (id == 0) return nullptr;
  auto footnote = std::make_unique<TFootnoteRec>();
  footnote->Mark = mark;
  footnote->Number = number;
  footnote->Id = static_cast<std::uint16_t>(id);
  footnote->Text = std::string(text);
  doc.Footnotes_.push_back(std::move(footnote));
  return doc.Footnotes_.back().get();
}

TFootnoteRec* TWPRTFText::FindFootnote(int id) const {
  if (id == 0) return nullptr;
  for (const auto& footnote : Footnotes_)
    if (footnote->Id == id) return footnote.get();
  return nullptr;
}

void TWPRTFText::ClearFootnotes() {
  Footnotes_.clear();
}

int AddParStyle(TWPRTFText& doc, const TParProps& d, std::string_view name) {
  std::string key = ParStyleName(name);
  int number = 0;
  if (FindParStyle(doc, key, number) != nullptr) return number;
  number =
      NextFreeNumber(doc.ParStyles_, kLargestParStyleNumber, [](const TParStyleRec& s) { return s.Number; });
  if (number == 0) return 0;
  auto style = std::make_unique<TParStyleRec>();
  style->Props = d;
  // The copy outlives the caller's buffers and objects, so it keeps the text and nothing else of theirs.
  if (d.TextPtr != nullptr) style->Props.Text = d.TextPtr;
  style->Props.TextPtr = nullptr;
  style->Props.CharAttrs = nullptr;
  style->Props.ObjectRecord = nullptr;
  style->Props.Object = nullptr;
  style->Name = ParStyleName(name);
  style->Number = static_cast<std::uint8_t>(number);
  doc.ParStyles_.push_back(std::move(style));
  return number;
}

const TParStyleRec* FindParStyle(const TWPRTFText& doc, std::string& name, int& number) {
  const std::string key = ParStyleName(name);
  for (const auto& style : doc.ParStyles()) {
    if (number != 0 ? style->Number != number : style->Name != key) continue;
    number = style->Number;
    name = style->Name;
    return style.get();
  }
  number = 0;
  return nullptr;
}

void TWPRTFText::ClearParStyles() {
  ParStyles_.clear();
}

std::int32_t AddTableDef(TWPRTFText& doc, std::string_view name, std::int32_t a, std::int32_t b,
                         std::int32_t c) {
  return doc.TableDefs.AddNamed(name, AsBytes(TableDefValues(a, b, c)));
}

bool UpdateTableDef(TWPRTFText& doc, std::int32_t number, std::string_view name, std::int32_t a,
                    std::int32_t b, std::int32_t c) {
  const std::string cut(name.substr(0, kTableDefNameLength));
  return doc.TableDefs.UpdateItem(&cut, AsBytes(TableDefValues(a, b, c)), number) == 1;
}

std::optional<TTableDef> FindTableDef(const TWPRTFText& doc, std::int32_t number) {
  TTableDef def;
  std::array<std::int32_t, 3> values{};
  const auto bytes = std::as_writable_bytes(std::span(values));
  if (!doc.TableDefs.GetItem(def.Name, {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()}, number))
    return std::nullopt;
  def.Right = values[0];
  def.Left = values[1];
  def.Gap = values[2];
  return def;
}
