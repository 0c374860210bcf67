#include "win/shaped_text.h"

#include <algorithm>

namespace {

// A text of a right-to-left script is shaped a run at a time; runs are short, so a few rounds of
// growing the buffers always suffice.
constexpr int kGrowRounds = 4;

// Frees the layout's cache of the font's tables when the shaping is done.
class TScriptCache {
 public:
  TScriptCache() = default;
  ~TScriptCache() { ScriptFreeCache(&Cache_); }
  TScriptCache(const TScriptCache&) = delete;
  TScriptCache& operator=(const TScriptCache&) = delete;
  SCRIPT_CACHE* Get() { return &Cache_; }

 private:
  SCRIPT_CACHE Cache_ = nullptr;
};

bool Itemize(std::wstring_view text, std::vector<SCRIPT_ITEM>& items) {
  SCRIPT_CONTROL control{};
  SCRIPT_STATE state{};
  state.uBidiLevel = 1;
  items.resize(text.size() + 2);
  for (int round = 0; round < kGrowRounds; ++round) {
    int count = 0;
    const HRESULT result =
        ScriptItemize(text.data(), static_cast<int>(text.size()), static_cast<int>(items.size()) - 1,
                      &control, &state, items.data(), &count);
    if (SUCCEEDED(result)) {
      items.resize(static_cast<std::size_t>(count) + 1);  // the last one marks the end
      return true;
    }
    if (result != E_OUTOFMEMORY) return false;
    items.resize(items.size() * 2);
  }
  return false;
}

// One item's glyphs, their advances and offsets, and each character's glyph.
struct TItemGlyphs {
  std::vector<WORD> Glyphs;
  std::vector<WORD> Clusters;
  std::vector<SCRIPT_VISATTR> Attributes;
  std::vector<int> Advances;
  std::vector<GOFFSET> Offsets;
};

bool ShapeItem(HDC dc, SCRIPT_CACHE* cache, std::wstring_view chars, SCRIPT_ANALYSIS analysis,
               TItemGlyphs& item) {
  const int length = static_cast<int>(chars.size());
  item.Clusters.resize(chars.size());
  std::size_t room = chars.size() * 3 / 2 + 16;
  int count = 0;
  HRESULT result = E_OUTOFMEMORY;
  for (int round = 0; round < kGrowRounds && FAILED(result); ++round) {
    item.Glyphs.resize(room);
    item.Attributes.resize(room);
    result = ScriptShape(dc, cache, chars.data(), length, static_cast<int>(room), &analysis,
                         item.Glyphs.data(), item.Clusters.data(), item.Attributes.data(), &count);
    // A font without the script's tables still has its letters: shaped as no script, they stand
    // unjoined rather than not at all.
    if (result == USP_E_SCRIPT_NOT_IN_FONT) {
      analysis.eScript = SCRIPT_UNDEFINED;
      result = E_OUTOFMEMORY;
    } else if (result == E_OUTOFMEMORY) {
      room *= 2;
    }
  }
  if (FAILED(result)) return false;
  item.Glyphs.resize(static_cast<std::size_t>(count));
  item.Attributes.resize(static_cast<std::size_t>(count));
  item.Advances.resize(static_cast<std::size_t>(count));
  item.Offsets.resize(static_cast<std::size_t>(count));
  ABC abc{};
  return SUCCEEDED(ScriptPlace(dc, cache, item.Glyphs.data(), count, item.Attributes.data(), &analysis,
                               item.Advances.data(), item.Offsets.data(), &abc));
}

// Each glyph's cluster, named by its first character: the characters pointing at a glyph start
// the cluster that runs from it to the next glyph a character points at, down the glyphs of a run
// shaped from the right.
void AddClusters(const TItemGlyphs& item, int firstChar, bool fromRight, std::vector<int>& clusters) {
  const std::size_t count = item.Glyphs.size();
  std::vector<int> head(count, -1);
  for (std::size_t j = item.Clusters.size(); j-- > 0;)
    if (item.Clusters[j] < count) head[item.Clusters[j]] = firstChar + static_cast<int>(j);
  int current = firstChar;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t g = fromRight ? count - 1 - k : k;
    if (head[g] >= 0) current = head[g];
    head[g] = current;
  }
  clusters.insert(clusters.end(), head.begin(), head.end());
}

}  // namespace

bool ShapeRightToLeft(HDC dc, std::wstring_view text, TShapedText& shaped) {
  shaped = {};
  if (text.empty()) return true;
  std::vector<SCRIPT_ITEM> items;
  if (!Itemize(text, items)) return false;
  const int count = static_cast<int>(items.size()) - 1;
  std::vector<BYTE> levels(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k)
    levels[static_cast<std::size_t>(k)] = items[static_cast<std::size_t>(k)].a.s.uBidiLevel;
  std::vector<int> visual(static_cast<std::size_t>(count));
  if (FAILED(ScriptLayout(count, levels.data(), visual.data(), nullptr))) return false;
  TScriptCache cache;
  for (const int k : visual) {
    const SCRIPT_ITEM& item = items[static_cast<std::size_t>(k)];
    const int first = item.iCharPos;
    const int end = items[static_cast<std::size_t>(k) + 1].iCharPos;
    TItemGlyphs glyphs;
    if (!ShapeItem(dc, cache.Get(),
                   text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first)),
                   item.a, glyphs))
      return false;
    AddClusters(glyphs, first, item.a.fRTL != 0, shaped.Cluster);
    shaped.Glyphs.insert(shaped.Glyphs.end(), glyphs.Glyphs.begin(), glyphs.Glyphs.end());
    shaped.Advances.insert(shaped.Advances.end(), glyphs.Advances.begin(), glyphs.Advances.end());
    shaped.Offsets.insert(shaped.Offsets.end(), glyphs.Offsets.begin(), glyphs.Offsets.end());
  }
  return true;
}
