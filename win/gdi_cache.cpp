#include "win/gdi_cache.h"

#include "win/canvas.h"

HBRUSH TGdiCache::SolidBrush(COLORREF color) {
  auto found = Brushes_.find(color);
  if (found != Brushes_.end()) return found->second.Get();
  // No caller keeps a brush past its fill, so the whole set can go at once.
  if (Brushes_.size() >= MaxBrushes) Brushes_.clear();
  return Brushes_.emplace(color, TGdiBrush(CreateSolidBrush(color))).first->second.Get();
}

HFONT TGdiCache::Font(const TFont& font) {
  // Fonts are never dropped: windows hold on to the font they were given.
  TFontKey key{font.Name(), font.Height(), font.Style(), font.Charset()};
  auto found = Fonts_.find(key);
  if (found != Fonts_.end()) return found->second.Get();
  return Fonts_.emplace(std::move(key), TGdiFont(CreateFontHandle(font))).first->second.Get();
}

TGdiCache& TGdiCache::Instance() {
  // Kept for the whole run: windows destroyed at the very end may still hold a cached font.
  static auto* cache = new TGdiCache();
  return *cache;
}
