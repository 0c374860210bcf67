#include "tools/glyph_painter/toolbar_glyphs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/byte_reader.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "tools/glyph_painter/bitmap_resources.h"

namespace {

TEST(ToolbarGlyphsTest, EveryButtonOfTheTableHasADrawnGlyph) {
  std::set<std::string> names;
  for (const TNamedGlyph& glyph : ToolbarGlyphs()) {
    EXPECT_TRUE(names.insert(std::string(glyph.Name)).second) << glyph.Name << " twice";
    TGlyphCanvas canvas;
    glyph.Draw(canvas);
    int drawn = 0;
    for (int y = 0; y < TGlyphCanvas::kSize; ++y)
      for (int x = 0; x < TGlyphCanvas::kSize; ++x) drawn += canvas.At(x, y) != TGlyphCanvas::kKey;
    EXPECT_GT(drawn, 4) << glyph.Name;
    EXPECT_EQ(canvas.At(0, TGlyphCanvas::kSize - 1), TGlyphCanvas::kKey)
        << glyph.Name << ": a button takes the lower left pixel for the transparent colour";
  }
  for (const TTbBtnSty& button : ToolButtonTable)
    EXPECT_EQ(names.count(std::string(button.Bitmap)), 1u) << button.Bitmap;
}

TEST(ToolbarGlyphsTest, TheResourceFileHoldsOneBitmapPerGlyphUnderItsCapitalName) {
  std::vector<TBitmapResource> resources(2);
  resources[0].Name = "WPI_SelAll";
  resources[1].Name = "Ab";
  resources[1].Picture.Set(0, 0, 0x102030);
  const TByteWriter file = BitmapResourceFile(resources);
  TByteReader reader(file.Data());
  EXPECT_EQ(reader.U32(), 0u);
  EXPECT_EQ(reader.U32(), 32u);
  reader.Skip(24);
  std::vector<std::string> names;
  for (int entry = 0; entry < 2; ++entry) {
    const std::size_t start = reader.Position();
    const std::uint32_t dataSize = reader.U32();
    const std::uint32_t headerSize = reader.U32();
    EXPECT_EQ(reader.U16(), 0xFFFF);
    EXPECT_EQ(reader.U16(), 2) << "a bitmap";
    std::string name;
    for (std::uint16_t c = reader.U16(); c != 0; c = reader.U16()) name.push_back(static_cast<char>(c));
    names.push_back(name);
    EXPECT_EQ(dataSize, 40u + 16 * 16 * 3);
    reader.Seek(start + headerSize);
    EXPECT_EQ(reader.U32(), 40u) << "the information header";
    EXPECT_EQ(reader.I32(), 16);
    EXPECT_EQ(reader.I32(), 16);
    reader.Seek(start + headerSize + dataSize);
    EXPECT_EQ(reader.Position() % 4, 0u);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"WPI_SELALL", "AB"}));
  EXPECT_EQ(reader.Remaining(), 0u);
  // The top row comes last: its first pixel, blue green red.
  const std::size_t topRow = file.Size() - 16 * 3;
  EXPECT_EQ(file.Data()[topRow], 0x30);
  EXPECT_EQ(file.Data()[topRow + 2], 0x10);
}

}  // namespace
