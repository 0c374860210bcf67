#include "base/string_list.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/exception.h"

TStringList::~TStringList() {
  OnChanging = nullptr;
  OnChange = nullptr;
  Clear();
}

void TStringList::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) Error(index);
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::SetUpdateState(bool updating) {
  if (updating)
    Changing();
  else
    Changed();
}

int TStringList::CompareStrings(std::string_view a, std::string_view b) const {
  return CaseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

std::string TStringList::Get(int index) const {
  CheckIndex(index);
  return Items_[static_cast<std::size_t>(index)].String;
}

void TStringList::Put(int index, std::string s) {
  if (Sorted_) throw EStringListError("Operation not allowed on sorted list");
  CheckIndex(index);
  Changing();
  Items_[static_cast<std::size_t>(index)].String = std::move(s);
  Changed();
}

TObject* TStringList::GetObject(int index) const {
  CheckIndex(index);
  return Items_[static_cast<std::size_t>(index)].Object;
}

void TStringList::PutObject(int index, TObject* object) {
  CheckIndex(index);
  Changing();
  TObject*& slot = Items_[static_cast<std::size_t>(index)].Object;
  if (OwnsObjects_ && slot != object) delete slot;
  slot = object;
  Changed();
}

void TStringList::InsertItem(int index, std::string s, TObject* object) {
  Changing();
  Items_.insert(Items_.begin() + index, TItem{std::move(s), object});
  Changed();
}

void TStringList::Insert(int index, std::string s) {
  if (Sorted_) throw EStringListError("Operation not allowed on sorted list");
  if (index < 0 || index > Count()) Error(index);
  InsertItem(index, std::move(s), nullptr);
}

int TStringList::AddObject(std::string s, TObject* object) {
  int index = Count();
  if (Sorted_ && Find(s, index)) {
    if (Duplicates == TDuplicates::dupIgnore) return index;
    if (Duplicates == TDuplicates::dupError) throw EStringListError("String list does not allow duplicates");
  }
  InsertItem(index, std::move(s), object);
  return index;
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  Changing();
  auto it = Items_.begin() + index;
  TObject* object = it->Object;
  Items_.erase(it);
  if (OwnsObjects_) delete object;
  Changed();
}

void TStringList::Clear() {
  if (Items_.empty()) return;
  Changing();
  std::vector<TItem> items;
  items.swap(Items_);
  if (OwnsObjects_)
    for (TItem& item : items) delete item.Object;
  Changed();
}

void TStringList::Exchange(int a, int b) {
  CheckIndex(a);
  CheckIndex(b);
  Changing();
  std::swap(Items_[static_cast<std::size_t>(a)], Items_[static_cast<std::size_t>(b)]);
  Changed();
}

int TStringList::IndexOf(std::string_view s) const {
  if (Sorted_) {
    int index = 0;
    return Find(s, index) ? index : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (CompareStrings(Items_[static_cast<std::size_t>(i)].String, s) == 0) return i;
  return -1;
}

bool TStringList::Find(std::string_view s, int& index) const {
  // Binary search for the first item not less than `s`; with duplicates accepted this finds the first
  // of equal items.
  auto it = std::lower_bound(
      Items_.begin(), Items_.end(), s,
      [this](const TItem& item, std::string_view key) { return CompareStrings(item.String, key) < 0; });
  index = static_cast<int>(it - Items_.begin());
  return it != Items_.end() && CompareStrings(it->String, s) == 0;
}

void TStringList::Sort() {
  CustomSort([](const TStringList& list, int a, int b) {
    return list.CompareStrings(list.Items_[static_cast<std::size_t>(a)].String,
                               list.Items_[static_cast<std::size_t>(b)].String);
  });
}

void TStringList::CustomSort(const TStringListSortCompare& compare) {
  if (Count() < 2) return;
  // The comparison works on indexes into the list as it stands, so sort a permutation and apply it.
  std::vector<int> order(Items_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
  Changing();
  std::vector<TItem> sorted;
  sorted.reserve(Items_.size());
  for (int i : order) sorted.push_back(std::move(Items_[static_cast<std::size_t>(i)]));
  Items_ = std::move(sorted);
  Changed();
}

void TStringList::SetSorted(bool sorted) {
  if (sorted == Sorted_) return;
  if (sorted) Sort();
  Sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
  if (caseSensitive == CaseSensitive_) return;
  CaseSensitive_ = caseSensitive;
  if (Sorted_) Sort();
}
