#include "win/clipboard.h"

#include <gtest/gtest.h>

#include "tests/support/win/picture_probe.h"
#include "tests/support/win/win_test_support.h"
#include "win/global_memory.h"
#include "win/picture.h"

namespace {

// The clipboard belongs to the whole display: tests that change it hold the display lock.
class ClipboardTest : public ::testing::Test {
 protected:
  wintest::TDisplayLock Display_;
};

void FillHalfRed(TMetafile& metafile) {
  wintest::RecordHalfRed(metafile, 20, 10);
}

COLORREF PixelDrawnBy(TGraphic& graphic, int x, int y) {
  return wintest::PixelOf(*wintest::Rendered(graphic, 20, 10), x, y);
}

TEST_F(ClipboardTest, SeveralFormatsGoOnAtOnceWhileTheClipboardIsHeldOpen) {
  const UINT custom = TClipboard::RegisterFormat("Kesto test format");
  EXPECT_EQ(TClipboard::RegisterFormat("Kesto test format"), custom) << "a name keeps its number";
  Clipboard().SetAsText("gone");
  Clipboard().Open();
  Clipboard().SetAsText("plain");
  Clipboard().SetAsBytes(custom, std::string("a\0b", 3));
  Clipboard().Close();
  EXPECT_TRUE(Clipboard().HasFormat(CF_TEXT));
  EXPECT_TRUE(Clipboard().HasFormat(custom));
  EXPECT_EQ(Clipboard().AsText(), "plain");
  EXPECT_EQ(Clipboard().AsBytes(custom).substr(0, 3), std::string("a\0b", 3));

  // Without an open session every set replaces what was there.
  Clipboard().SetAsBytes(custom, "only");
  EXPECT_FALSE(Clipboard().HasFormat(CF_TEXT));
  EXPECT_TRUE(Clipboard().HasFormat(custom));
}

TEST_F(ClipboardTest, TextIsReadWithinItsBlock) {
  struct TCase {
    const char* Name;
    std::string Block;
    std::string Expected;
    bool Exact;  // the system may end an unterminated block with its own terminator
  };
  const TCase cases[] = {
      {"terminated", std::string("abc\0junk", 8), "abc", true},
      {"without terminator", "abcd", "abcd", false},
      {"empty", std::string("\0", 1), "", true},
  };
  for (const TCase& c : cases) {
    Clipboard().Open();
    Clipboard().Clear();
    Clipboard().SetAsHandle(CF_TEXT, GlobalFromBytes(c.Block));
    Clipboard().Close();
    const std::string text = Clipboard().AsText();
    if (c.Exact) {
      EXPECT_EQ(text, c.Expected) << c.Name;
    } else {
      EXPECT_TRUE(c.Expected.starts_with(text) && text.size() + 1 >= c.Expected.size())
          << c.Name << ": " << text;
    }
  }
}

TEST_F(ClipboardTest, PicturesTravelInTheirOwnFormatsAndOurPictureFormat) {
  TPicture bitmapPicture;
  bitmapPicture.Bitmap().SetSize(4, 3);
  bitmapPicture.Bitmap().Canvas().Brush.Color = clBlue;
  bitmapPicture.Bitmap().Canvas().FillRect({0, 0, 4, 3});
  TPicture enhanced;
  FillHalfRed(enhanced.Metafile());
  TPicture windowsMetafile;
  FillHalfRed(windowsMetafile.Metafile());
  windowsMetafile.Metafile().SetEnhanced(false);

  struct TCase {
    const char* Name;
    TPicture* Source;
    UINT NativeFormat;
  };
  const TCase cases[] = {
      {"bitmap", &bitmapPicture, CF_DIB},
      {"enhanced metafile", &enhanced, CF_ENHMETAFILE},
      {"windows metafile", &windowsMetafile, CF_METAFILEPICT},
  };
  for (const TCase& c : cases) {
    Clipboard().Assign(*c.Source);
    EXPECT_TRUE(Clipboard().HasFormat(c.NativeFormat)) << c.Name;
    EXPECT_TRUE(Clipboard().HasFormat(TPicture::PictureClipboardFormat())) << c.Name;

    // Through our picture format, and through the format other programs read.
    TPicture viaPictureFormat;
    ASSERT_TRUE(Clipboard().AssignTo(viaPictureFormat)) << c.Name;
    Clipboard().Open();
    HANDLE native = GetClipboardData(c.NativeFormat);
    TPicture viaNative;
    viaNative.LoadFromClipboardFormat(c.NativeFormat, native);
    Clipboard().Close();
    for (TPicture* copy : {&viaPictureFormat, &viaNative}) {
      ASSERT_NE(copy->Graphic(), nullptr) << c.Name;
      EXPECT_EQ(copy->HasBitmap(), c.Source->HasBitmap()) << c.Name;
      EXPECT_EQ(PixelDrawnBy(*copy->Graphic(), 2, 5), PixelDrawnBy(*c.Source->Graphic(), 2, 5)) << c.Name;
      EXPECT_EQ(PixelDrawnBy(*copy->Graphic(), 17, 5), PixelDrawnBy(*c.Source->Graphic(), 17, 5)) << c.Name;
    }
  }
  Clipboard().SetAsText("no picture");
  TPicture none;
  EXPECT_FALSE(Clipboard().AssignTo(none));
  EXPECT_EQ(none.Graphic(), nullptr);
}

TEST_F(ClipboardTest, AMetafileBlockTooSmallIsRefused) {
  HGLOBAL block = GlobalFromBytes("tiny");
  TPicture picture;
  EXPECT_THROW(picture.LoadFromClipboardFormat(CF_METAFILEPICT, block), EInvalidGraphic);
  GlobalFree(block);
}

TEST_F(ClipboardTest, ASnapshotRestoresEveryFormatAndTheSequenceNumberTellsOfACopy) {
  const UINT custom = TClipboard::RegisterFormat("Kesto snapshot format");
  TPicture picture;
  FillHalfRed(picture.Metafile());
  Clipboard().Open();
  Clipboard().SetAsText("the user's text");
  Clipboard().SetAsBytes(custom, "private bytes");
  UINT format = 0;
  HANDLE data = nullptr;
  picture.SaveToClipboardFormat(format, data);
  Clipboard().SetAsHandle(format, data);
  Clipboard().Close();

  const TClipboardSnapshot snapshot = Clipboard().Snapshot();
  EXPECT_EQ(snapshot.SequenceNumber, TClipboard::SequenceNumber()) << "nothing copied yet";
  Clipboard().SetAsText("borrowed");
  EXPECT_NE(snapshot.SequenceNumber, TClipboard::SequenceNumber()) << "a copy changes the number";

  Clipboard().Restore(snapshot);
  EXPECT_EQ(Clipboard().AsText(), "the user's text");
  EXPECT_EQ(Clipboard().AsBytes(custom).substr(0, 13), "private bytes");
  TPicture restored;
  ASSERT_TRUE(Clipboard().AssignTo(restored));
  ASSERT_TRUE(restored.HasMetafile());
  EXPECT_EQ(PixelDrawnBy(restored.Metafile(), 2, 5), wintest::kRed);
}

}  // namespace
