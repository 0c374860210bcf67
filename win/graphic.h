#pragma once

#include <functional>
#include <string>

#include "base/geometry.h"
#include "base/picture_format.h"
#include "base/stream.h"
#include "base/win/windows_api.h"

class TCanvas;

// A picture that can draw itself, travel through streams, files and the clipboard. Readers check
// what they read (EInvalidGraphic for damaged data) and leave the picture as it was on failure;
// every change is reported through OnChange.
class TGraphic {
 public:
  virtual ~TGraphic() = default;

  virtual bool Empty() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Draws the picture stretched to `rect`.
  virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;

  // Reads from the stream's position; the position ends after the picture's bytes, so pictures
  // can follow one another in a stream.
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) const = 0;
  void LoadFromFile(const std::string& fileName);
  // Written to a temporary file first, so a failure leaves an existing file as it was.
  void SaveToFile(const std::string& fileName) const;

  // The picture as clipboard data: the format and a memory block or handle the clipboard takes over.
  virtual void SaveToClipboardFormat(UINT& format, HANDLE& data) const = 0;
  // Reads clipboard data of a format the class supports (which the caller checked); the data stays
  // the clipboard's.
  virtual void LoadFromClipboardFormat(UINT format, HANDLE data) = 0;

  bool Transparent() const { return Transparent_; }
  void SetTransparent(bool transparent);

  std::function<void()> OnChange;

 protected:
  void Changed();

 private:
  bool Transparent_ = false;
};

// The bytes from a stream's position to its end, bounded by the largest picture we read.
std::string ReadPictureBytes(TStream& stream);
