#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/strings.h"

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
// Negative, zero or positive, as the items at the two indexes compare.
using TStringListSortCompare = std::function<int(const TStringList& list, int a, int b)>;

// The ordinary string list. When Sorted, items stay in order (ANSI comparison, with or without case)
// and Add places them; Duplicates says what adding an existing item does.
class TStringList : public TStrings {
 public:
  TStringList() = default;
  // With `ownsObjects`, the associated objects are freed with their items.
  explicit TStringList(bool ownsObjects) : OwnsObjects_(ownsObjects) {}
  ~TStringList() override;
  TStringList(const TStringList&) = delete;
  TStringList& operator=(const TStringList&) = delete;

  int Count() const override { return static_cast<int>(Items_.size()); }
  std::string Get(int index) const override;
  void Put(int index, std::string s) override;  // raises EStringListError on a sorted list
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  void Insert(int index, std::string s) override;  // raises EStringListError on a sorted list
  void Delete(int index) override;
  void Clear() override;
  int Add(std::string s) override { return AddObject(std::move(s), nullptr); }
  // On a sorted list that ignores duplicates, adding an existing item answers its index and leaves
  // it as it is: the object passed is not stored (nor taken over by a list that owns its objects).
  int AddObject(std::string s, TObject* object) override;
  void Exchange(int a, int b) override;
  int IndexOf(std::string_view s) const override;

  // On a sorted list: whether `s` is there, and the index where it is or would be inserted.
  bool Find(std::string_view s, int& index) const;
  void Sort();
  void CustomSort(const TStringListSortCompare& compare);

  bool Sorted() const { return Sorted_; }
  void SetSorted(bool sorted);
  bool CaseSensitive() const { return CaseSensitive_; }
  void SetCaseSensitive(bool caseSensitive);
  TDuplicates Duplicates = TDuplicates::dupIgnore;

  std::function<void(TObject* sender)> OnChanging;
  std::function<void(TObject* sender)> OnChange;

 protected:
  void SetUpdateState(bool updating) override;
  // Compares two strings the way this list orders and finds them.
  int CompareStrings(std::string_view a, std::string_view b) const;

 private:
  struct TItem {
    std::string String;
    TObject* Object = nullptr;
  };

  void Changing();
  void Changed();
  void InsertItem(int index, std::string s, TObject* object);
  void CheckIndex(int index) const;

  std::vector<TItem> Items_;
  bool Sorted_ = false;
  bool CaseSensitive_ = false;
  bool OwnsObjects_ = false;
};
