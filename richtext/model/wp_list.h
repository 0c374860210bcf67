#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/object.h"
#include "richtext/model/wp_types.h"

// One item of a keyed list: a key, a name, a second name and a data block of the list's element
// size (absent when the size is 0 or no data was given).
struct TWPListItem {
  std::unique_ptr<std::uint8_t[]> Data;
  std::string Name;
  std::string Name2;
  std::int32_t Key = 0;
  TWPListItem* Next = nullptr;
  TWPListItem* Prev = nullptr;
  bool Hidden = false;  // a hidden item's name is not reported by GetListItemName
};

// The bytes of a record, as the lists take data blocks.
template <class T>
std::span<const std::uint8_t> AsBytes(const T& record) {
  static_assert(std::is_trivially_copyable_v<T>);
  return {reinterpret_cast<const std::uint8_t*>(&record), sizeof(T)};
}

// The engine's small keyed container behind table definitions, tag names, the style sheet and the
// numbering styles. New items go to the head. Data shorter than the element size is padded with
// zeros, longer data is cut.
class TWPList : public TObject {
 public:
  using TFreeEvent = std::function<void(std::uint8_t* block, int extra)>;

  explicit TWPList(int elementSize);
  ~TWPList() override;
  TWPList(const TWPList&) = delete;
  TWPList& operator=(const TWPList&) = delete;

  // 1 when the item with the key was found and updated, else 0.
  virtual int UpdateItem(const std::string* name, std::span<const std::uint8_t> data, std::int32_t key);
  virtual void DeleteItem(std::int32_t key, int extra);
  virtual void Clear();
  virtual void AddItemWithKey(std::int32_t key, std::string_view name, std::span<const std::uint8_t> data);
  virtual void InsertItem(std::int32_t key, std::string_view name, std::span<const std::uint8_t> data,
                          std::string_view name2);
  // Key of the first item whose block equals the data, else of a new item with the next key.
  virtual std::int32_t FindOrAddData(std::string_view name, std::span<const std::uint8_t> data);
  // Copies the block (up to the buffer's size) and the name of the item with the key.
  virtual bool GetItem(std::string& name, std::span<std::uint8_t> data, std::int32_t key) const;
  // A new item with the largest key + 1 (1 in an empty list).
  virtual std::int32_t AddItem(std::string_view name, std::string_view name2,
                               std::span<const std::uint8_t> data);
  virtual std::int32_t AddNamed(std::string_view name, std::span<const std::uint8_t> data);
  virtual void SetItemName(std::int32_t key, std::string_view name);
  virtual void SetItemName2(std::int32_t key, std::string_view name);
  // First item whose name equals `name` (case ignored): copies its block, puts the stored spelling
  // into `name` and its key into `key`.
  virtual bool FindItemByName(std::string& name, std::span<std::uint8_t> data, std::int32_t& key) const;

  // Takes the element size and a copy of every item of `source`, in order; hidden marks stay behind.
  void Assign(const TWPList& source);

  TWPListItem* FindKey(std::int32_t key) const;
  TWPListItem* First() const { return First_; }
  int ElementSize() const { return ElementSize_; }
  std::int32_t MaxKey() const;
  int Count() const;

  std::int32_t LastKey = 0;
  bool FixedKey = false;  // while set, adding answers LastKey and adds nothing
  TFreeEvent OnFree;

 private:
  std::unique_ptr<std::uint8_t[]> CopyBlock(std::span<const std::uint8_t> data) const;
  bool BlockEquals(const TWPListItem& item, std::span<const std::uint8_t> data) const;
  void FreeItem(TWPListItem* item, int extra);
  void Append(TWPListItem* item);

  TWPListItem* First_ = nullptr;
  int ElementSize_ = 0;
  // The largest key, kept as items come and go: every added item asks for it, and the list of a
  // long document's tables is long. Looked for again once the item that held it has gone.
  mutable std::int32_t MaxKey_ = 0;
  mutable bool MaxKeyKnown_ = true;
};

// Style-block size, and where the three numbers by which a style is found sit in it (kinds 0, 1, 2).
constexpr int kStyleBlockSize = 178;
constexpr int kStyleNumberOffset = 0;

class TWPStyleList : public TWPList {
 public:
  TWPStyleList() : TWPList(kStyleBlockSize) {}
};

constexpr int kNumberTextBeforeMax = 29;
constexpr int kNumberTextAfterMax = 29;
constexpr int kMaxNumberStyleKey = 255;  // paragraphs keep the key in one byte

// A marker can show the numbers of up to this many levels above its own ("1.2.a)" shows two).
constexpr int kMaxLevelsShown = 8;

// One numbering level: text before and after the number as short strings, the font of a bullet, the
// number style and the indent, and the levels above it the number shows. 67 bytes, no gaps, as the
// numbering-style blocks store it.
#pragma pack(push, 1)
struct TNumberLevel {
  std::uint8_t TextBeforeLength = 0;
  char TextBefore[kNumberTextBeforeMax] = {};
  std::uint8_t TextAfterLength = 0;
  char TextAfter[kNumberTextAfterMax] = {};
  std::uint8_t Font = 0;  // the document's font number
  // How deep the list whose items the style numbers is nested, where a reader tells it: lists of
  // one look nested in one another are styles of their own, so each keeps its count.
  std::uint8_t Depth = 0;
  std::uint8_t Style = wp_none;  // TWPNumberStyle
  std::int16_t Indent = 0;       // twips
  // The levels above the list's own whose items' numbers come first, outermost first, each followed
  // by Joint (none when 0): where they show, Depth tells which items are the levels above.
  std::uint8_t Levels = 0;
  char Joint = 0;

  std::string Before() const;
  std::string After() const;
  // Texts longer than the record holds are cut.
  void SetBefore(std::string_view text);
  void SetAfter(std::string_view text);
};
#pragma pack(pop)
static_assert(sizeof(TNumberLevel) == 67);

class TWPNumberStyleList : public TWPList {
 public:
  TWPNumberStyleList() : TWPList(sizeof(TNumberLevel)) {}
  // The level of the item with the key; null when none has a block.
  const TNumberLevel* GetStyle(std::int32_t key) const;
};

// The name of the item with the key; empty when absent or hidden.
void GetListItemName(const TWPList& list, std::int32_t key, std::string& name);
// The key of the first item with that name (case ignored), 0 when none.
std::int32_t FindListItemKey(const TWPList& list, std::string_view name);
// The first style block whose number of the given kind (0, 1 or 2) equals `number`; null when none.
const std::uint8_t* FindStyleByNumber(const TWPStyleList& list, std::int32_t number, int kind);
// The key of a numbering style equal to `level`, added when new. Keys stay within 1..255, the range
// a paragraph can hold; when every key is taken the answer is 0 (no numbering) and nothing is added.
std::uint8_t FindOrAddNumberStyle(TWPNumberStyleList& list, const TNumberLevel& level);
