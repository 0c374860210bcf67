#pragma once

#include <cstdint>
#include <memory>

#include "win/canvas.h"
#include "win/graphic.h"

// A metafile picture, held as an enhanced metafile. Streams and files hold either an enhanced
// metafile or a placeable Windows metafile (the 22-byte header with the frame and units per inch
// before the Windows metafile); `Enhanced` chooses which one saving writes.
//
// Width and Height are in the metafile's own units: `Inch` of them make an inch, or screen pixels
// while Inch is 0. MMWidth and MMHeight give the size in hundredths of a millimetre.
class TMetafile : public TGraphic {
 public:
  TMetafile() = default;
  ~TMetafile() override;
  TMetafile(const TMetafile&) = delete;
  TMetafile& operator=(const TMetafile&) = delete;

  bool Empty() const override { return Handle_ == nullptr; }
  int Width() const override { return Width_; }
  int Height() const override { return Height_; }
  void SetWidth(int width);
  void SetHeight(int height);
  int MMWidth() const;
  int MMHeight() const;
  std::uint16_t Inch() const { return Inch_; }
  void SetInch(std::uint16_t inch);
  bool Enhanced() const { return Enhanced_; }
  void SetEnhanced(bool enhanced) { Enhanced_ = enhanced; }

  HENHMETAFILE Handle() const { return Handle_; }
  // Takes over an enhanced metafile; the size comes from its frame.
  void SetHandle(HENHMETAFILE handle);
  void Assign(const TMetafile& source);
  void Clear();

  void Draw(TCanvas& canvas, const TRect& rect) override;
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;
  void SaveToClipboardFormat(UINT& format, HANDLE& data) const override;
  void LoadFromClipboardFormat(UINT format, HANDLE data) override;

 private:
  friend class TMetafileCanvas;
  int UnitsPerInch() const;
  void Replace(HENHMETAFILE handle, int width, int height, std::uint16_t inch);
  std::string WindowsMetafileBits() const;

  HENHMETAFILE Handle_ = nullptr;
  int Width_ = 0;
  int Height_ = 0;
  std::uint16_t Inch_ = 0;
  bool Enhanced_ = true;
};

// A canvas that records into a metafile: drawing goes into a new enhanced metafile, which becomes
// the metafile's picture when the canvas is destroyed. Its units are the reference device's pixels
// (the screen's when no reference is given); a metafile with a size gives the recording its frame.
class TMetafileCanvas : public TCanvas {
 public:
  TMetafileCanvas(TMetafile& metafile, HDC referenceDevice);
  ~TMetafileCanvas() override;
  TMetafileCanvas(const TMetafileCanvas&) = delete;
  TMetafileCanvas& operator=(const TMetafileCanvas&) = delete;

 private:
  TMetafile& Metafile_;
  HDC Recording_;
};
