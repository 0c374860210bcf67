#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>

#include "base/class_registry.h"
#include "base/memory_stream.h"
#include "richtext/model/object_factory.h"
#include "richtext/model/win/control_painter.h"
#include "richtext/model/win/object_clipboard.h"
#include "richtext/model/win/object_pictures.h"
#include "richtext/model/win/wp_picture.h"
#include "richtext/model/wp_object_image.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"
#include "win/clipboard.h"

namespace {

// A picture object whose picture is the class library's picture.
class TPictureObject : public TWPOImageObject {
 public:
  TObject* GetPicture() override { return &Holder; }
  void TakeBitmap(TGdiBitmap bitmap) { Holder.Picture.Bitmap().SetHandle(bitmap.Release()); }
  void TakeMetafile(HENHMETAFILE metafile) { Holder.Picture.Metafile().SetHandle(metafile); }
  TPicture& Picture() { return Holder.Picture; }
  TWPPicture Holder;
};

TGdiBitmap SolidBitmap(int width, int height, COLORREF color) {
  HDC screen = GetDC(nullptr);
  TGdiBitmap bitmap(CreateCompatibleBitmap(screen, width, height));
  HDC dc = CreateCompatibleDC(screen);
  const HGDIOBJ original = SelectObject(dc, bitmap.Get());
  TGdiBrush brush(CreateSolidBrush(color));
  const RECT area = {0, 0, width, height};
  FillRect(dc, &area, brush.Get());
  SelectObject(dc, original);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

// A metafile that fills its whole frame black.
HENHMETAFILE BlackMetafile() {
  const RECT frame = {0, 0, 2540, 1270};  // 1 x 0.5 inches in 0.01 mm
  HDC dc = CreateEnhMetaFileA(nullptr, nullptr, &frame, nullptr);
  const RECT area = {0, 0, 200, 100};
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  return CloseEnhMetaFile(dc);
}

struct TBitmapFacts {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 0;
};

TBitmapFacts FactsOf(HBITMAP bitmap) {
  BITMAP info{};
  GetObjectA(bitmap, sizeof info, &info);
  return {info.bmWidth, info.bmHeight, info.bmBitsPixel};
}

COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ original = SelectObject(dc, bitmap);
  const COLORREF color = GetPixel(dc, x, y);
  SelectObject(dc, original);
  DeleteDC(dc);
  return color;
}

class ObjectWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterObjectClasses();
    TClassRegistry::Global().RegisterOnce<TPictureObject>("TPictureObject");
  }
};

TEST_F(ObjectWindowsTest, BitmapHandlesComeFromTheBitmapOrAStretchedMetafile) {
  TPictureObject bitmapObject;
  bitmapObject.TakeBitmap(SolidBitmap(30, 20, RGB(255, 0, 0)));
  TGdiBitmap toFree;
  EXPECT_EQ(GetBitmapHandle(bitmapObject, toFree), bitmapObject.Picture().Bitmap().Handle());
  EXPECT_FALSE(toFree);

  TPictureObject metafileObject;
  metafileObject.TakeMetafile(BlackMetafile());
  metafileObject.SetWidthTW(2880);
  metafileObject.SetHeightTW(720);
  const HBITMAP handle = GetBitmapHandle(metafileObject, toFree);
  ASSERT_TRUE(toFree);
  EXPECT_EQ(handle, toFree.Get());
  const TBitmapFacts facts = FactsOf(handle);
  EXPECT_EQ(facts.Width, 192);
  EXPECT_EQ(facts.Height, 48);
  EXPECT_EQ(facts.BitsPerPixel, 24);
  EXPECT_EQ(PixelOf(handle, 96, 24), RGB(0, 0, 0));

  // A size from a document is outside input: a side far past the cap stays at the cap.
  metafileObject.WidthTW = INT_MAX;
  metafileObject.HeightTW = 15;
  const TBitmapFacts capped = FactsOf(GetBitmapHandle(metafileObject, toFree));
  EXPECT_EQ(capped.Width, 16384);
  EXPECT_EQ(capped.Height, 1);

  TWPObject plain;
  EXPECT_EQ(GetBitmapHandle(plain, toFree), nullptr);
  EXPECT_FALSE(toFree);
}

TEST_F(ObjectWindowsTest, PictureFilesTakeFreshNamesOnceAndLeaveNoEmptyFiles) {
  TTempFolder folder;
  const std::string first = MakeTempPictureName(folder.Path(), ".BMP");
  const std::filesystem::path firstPath(first);
  EXPECT_EQ(firstPath.extension().string(), ".BMP");
  EXPECT_EQ(firstPath.filename().string().substr(0, 3), "PIC");
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "the system's reserved file stays behind";

  TPictureObject object;
  object.TakeBitmap(SolidBitmap(8, 4, RGB(255, 0, 0)));
  CreatePictureImageFile(object, folder.Path());
  ASSERT_FALSE(object.HTMLImageFile.empty());
  TMemoryStream written;
  written.LoadFromFile(object.HTMLImageFile);
  EXPECT_EQ(written.View().substr(0, 2), "BM");
  const std::string remembered = object.HTMLImageFile;
  CreatePictureImageFile(object, folder.Path());
  EXPECT_EQ(object.HTMLImageFile, remembered);
  EXPECT_NE(MakeTempPictureName(folder.Path(), ".BMP"), remembered);

  TPictureObject metafileObject;
  metafileObject.TakeMetafile(BlackMetafile());
  CreatePictureImageFile(metafileObject, folder.Path());
  EXPECT_EQ(std::filesystem::path(metafileObject.HTMLImageFile).extension().string(), ".WMF");
  EXPECT_TRUE(std::filesystem::exists(metafileObject.HTMLImageFile));

  TPictureObject empty;
  CreatePictureImageFile(empty, folder.Path());
  EXPECT_TRUE(empty.HTMLImageFile.empty());
}

TEST_F(ObjectWindowsTest, ObjectsTravelThroughTheClipboardWhole) {
  TPictureObject object;
  object.ObjName = "stamp";
  object.SetWidthTW(1234);
  ASSERT_TRUE(CopyObjectToClipboard(object));
  std::unique_ptr<TWPObject> pasted = PasteObjectFromClipboard(nullptr);
  ASSERT_NE(pasted, nullptr);
  EXPECT_NE(dynamic_cast<TPictureObject*>(pasted.get()), nullptr);
  EXPECT_EQ(pasted->ObjName, "stamp");
  EXPECT_EQ(pasted->WidthTW, 1234);

  // Another program's bytes under our format are outside input.
  const unsigned format = TClipboard::RegisterFormat(kObjectClipboardFormatName);
  Clipboard().SetAsBytes(format, std::string_view("\x11\x0E\xC8\0TW", 6));
  EXPECT_EQ(PasteObjectFromClipboard(nullptr), nullptr);
  Clipboard().SetAsText("plain text");
  EXPECT_EQ(PasteObjectFromClipboard(nullptr), nullptr);
}

TEST_F(ObjectWindowsTest, PicturesGiveOtherProgramsACopyOfTheirPicture) {
  TPictureObject object;
  object.TakeBitmap(SolidBitmap(6, 6, RGB(255, 0, 0)));
  UINT format = 0;
  HANDLE handle = nullptr;
  ASSERT_TRUE(ObjectClipboardData(object, format, handle));
  EXPECT_NE(handle, object.Picture().Bitmap().Handle());
  Clipboard().SetAsHandle(format, handle);
  TPicture pasted;
  ASSERT_TRUE(Clipboard().AssignTo(pasted));
  EXPECT_EQ(pasted.Width(), 6);
  EXPECT_EQ(pasted.Height(), 6);

  TWPObject plain;
  EXPECT_FALSE(ObjectClipboardData(plain, format, handle));
  EXPECT_EQ(format, 0u);
  EXPECT_EQ(handle, nullptr);
}

TEST_F(ObjectWindowsTest, ControlsPaintIntoTheRectangleAndGoBackWhereTheyWere) {
  wintest::TDisplayLock display;
  HWND parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(parent, nullptr);
  HWND edit = CreateWindowExA(0, "EDIT", "WWWWWWWW", WS_CHILD | WS_BORDER, 10, 20, 120, 24, parent, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(edit, nullptr);
  TGdiBitmap target = SolidBitmap(240, 48, RGB(255, 0, 0));
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ original = SelectObject(dc, target.Get());
  const RECT rectangle = {0, 0, 240, 48};
  EXPECT_TRUE(PaintControlInto(edit, dc, rectangle, RGB(255, 255, 255)));
  SelectObject(dc, original);
  DeleteDC(dc);

  int unpainted = 0;
  for (int x = 0; x < 240; x += 8)
    for (int y = 0; y < 48; y += 8)
      if (PixelOf(target.Get(), x, y) == RGB(255, 0, 0)) ++unpainted;
  EXPECT_EQ(unpainted, 0) << "the control's bitmap covers the whole rectangle";
  RECT place{};
  GetWindowRect(edit, &place);
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&place), 2);
  EXPECT_EQ(place.left, 10);
  EXPECT_EQ(place.top, 20);
  EXPECT_FALSE(IsWindowVisible(edit));

  DestroyWindow(parent);
  HDC screen = CreateCompatibleDC(nullptr);
  EXPECT_FALSE(PaintControlInto(edit, screen, rectangle, 0));
  DeleteDC(screen);
}

}  // namespace
