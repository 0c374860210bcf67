#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/custom_canvas.h"
#include "base/platform_seam.h"
#include "richtext/formats/html_object.h"
#include "richtext/formats/rtf_picture_object.h"
#include "richtext/formats/wpo_picture.h"
#include "richtext/layout/canvas_painted_object.h"
#include "richtext/model/wp_object_image.h"

// What painting a picture did: whether the picture was drawn at all (false when the platform cannot
// draw it; the object then paints its placeholder) and, for a bitmap drawn transparently, the colour
// that was left out.
struct TWPOPaintOutcome {
  bool Painted = false;
  std::optional<TColor> TransparentColor;
};

// Draws a picture stretched into a rectangle of a canvas. `transparent` asks a bitmap on the screen
// to leave out its bottom-right pixel's colour. The Windows build installs its GDI painter;
// elsewhere nothing is drawn.
struct TWPOPicturePainterSeam {
  using TValue = std::function<TWPOPaintOutcome(const TWPOPicture& picture, TCustomCanvas& canvas,
                                                const TRect& rect, bool transparent)>;
  static TValue BuiltIn();
};

// The class library's picture of an image, for the platform's picture helpers (clipboard data,
// bitmap handles, picture files), and the pictures of the platform's own objects an image takes
// over. The built-in service has neither.
struct TWPOPlatformPictureSeam {
  struct TValue {
    // The class library's picture made from `picture`; every change made to it comes back through
    // `changed`. Null where the platform has none.
    std::function<std::unique_ptr<TObject>(const TWPOPicture& picture,
                                           std::function<void(TWPOPicture)> changed)>
        Make;
    // The picture a platform object given to Assign holds (an image control, say); false for
    // objects the platform does not know.
    std::function<bool(const TPersistent& source, TWPOPicture& picture)> PictureOf;
  };
  static TValue BuiltIn();
};

// Draws on a bitmap of `width` x `height` pixels: `under`'s bitmap, sized to that, when it holds
// one, else a new white one. The result is the bitmap as the picture of a paint box; an empty
// picture where the platform has no bitmaps to draw on.
struct TWPOBitmapCanvasSeam {
  using TValue = std::function<TWPOPicture(const TWPOPicture& under, int width, int height,
                                           const std::function<void(TCustomCanvas& canvas)>& draw)>;
  static TValue BuiltIn();
};

// The in-text picture: a bitmap, a metafile or an enhanced metafile (PNG and JPEG pictures are
// kept as they came), embedded in the document or linked to a file. It travels in the object
// stream under its data kind, as an RTF picture group or INCLUDEPICTURE field, and as an HTML IMG.
//
// Trust rule: picture data from RTF, HTML, files and object streams is outside input. Data that
// does not match its headers leaves the object without a picture (it paints a placeholder) rather
// than handing the platform a wrong size. A picture group read from RTF that cannot be decoded is
// kept as it came and written back unchanged, so saving the document does not lose it.
class TWPOImage : public TWPOImageObject,
                  public TWPRtfPictureObject,
                  public TWPHTMLObject,
                  public TCanvasPaintedObject {
 public:
  using TWPOImageObject::TWPOImageObject;

  const TWPOPicture& PictureData() const { return Picture_; }
  void SetPictureData(TWPOPicture picture);
  // The class library's picture, made on first use (TWPOPlatformPictureSeam); null without a
  // platform. Changes made to it become the image's picture.
  TObject* GetPicture() override;
  // The picture of another image, or of a platform object the platform knows; anything else goes
  // to the base class.
  void Assign(const TPersistent& source) override;

  void DefineProperties(TPropertyTable& table) override;
  bool GetPictureSize(int& width, int& height) const override;
  std::string GetDataKind() const override { return PictureDataKind(Picture_.Kind); }
  std::string GetFileFilter() const override;
  // The picture's file by the data kind given before (DataKind); other data leaves no picture.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  void Activate() override {}
  void Deactivate() override {}

  // The picture stretched into the rectangle, or without one a placeholder: the placement's extra
  // text, the object's name or "<Graphic>".
  virtual void PaintOn(TCustomCanvas& canvas, const TRect& rect);
  // How the editor's paint layer draws the picture where the text places it.
  void PaintTo(TCustomCanvas& canvas, const TRect& rect) override { PaintOn(canvas, rect); }

  // RTF: a linked picture as an INCLUDEPICTURE field, an embedded one as a picture group whose data
  // goes through the writer's hexadecimal output. A failed write sets the writer's Status.
  void WriteRTF(TWPCustomTextWriter& writer) override;
  // The picture text without its data, as WriteRTF writes it; empty when nothing is written.
  std::string RTFPictureHead() const;
  // The bytes WriteRTF writes in hexadecimal after RTFPictureHead.
  std::string_view RTFPictureData() const;
  bool ReadRTFPicture(const TRtfPictureState& picture) override;

  // HTML: IMG with the picture's file (ChooseHTMLImageFile); nothing without one.
  bool ReadHTMLTag(std::string_view tagName, TWPCustomTextReader& reader) override;
  void AddContentChar(char c, TWPCustomTextReader& reader) override {
    (void)c;
    (void)reader;
  }
  bool IsInsideTag(std::string_view tagText, TWPCustomTextReader& reader) override {
    (void)tagText;
    (void)reader;
    return false;
  }
  bool WriteHTML(TStream& stream, const std::string& htmlFilePath) override;
  using TWPObject::WriteHTML;
  // Saves the picture as "PICn" with its kind's extension in the folder, under the first free
  // number; raises when the file cannot be written.
  void CreateHTMLImageFile(const std::string& directory) override;
  // The picture's file on a page, chosen once: its own file, else what the document's
  // HTMLCreateImages makes of it (a name from the program's event, a file of ours, or none).
  void ChooseHTMLImageFile(const std::string& htmlFilePath);
  // The quoted ALIGN value of a picture placed beside a paragraph.
  std::string AlignText() const;

  // The colour the last transparent paint of the bitmap left out.
  TColor TransparentColor = clWhite;

 protected:
  // Takes a new picture; the class library's picture made from the old one goes.
  void ReplacePicture(TWPOPicture picture);

 private:
  TWPOPicture Picture_;
  // The words and data of an RTF picture that could not be decoded, written back as they came.
  std::string UndecodedWords_;
  std::string UndecodedData_;
  std::unique_ptr<TObject> PlatformPicture_;
};

// The picture object whose picture the program draws. The first paint with a paint event hands the
// event a bitmap to draw on (PaintingNow set meanwhile), sized to the object's rectangle unless
// Stretch keeps the size the bitmap already has; that bitmap becomes the picture, and every paint
// shows it stretched into the rectangle. Clearing Painted has the event draw again. Where the
// platform has no bitmaps, the event draws straight onto the canvas at every paint.
class TWPOPaintBox : public TWPOImage {
 public:
  using TWPOImage::TWPOImage;
  using TPaintEvent = std::function<void(TWPOPaintBox& box, TCustomCanvas& canvas, const TRect& rect)>;

  void PaintOn(TCustomCanvas& canvas, const TRect& rect) override;

  TPaintEvent OnPaint;
  bool Stretch = false;
  bool PaintingNow = false;
  bool Painted = false;
};

// Registers the embedded object classes (shape, form fields, picture and paint box) and the file
// extensions that become pictures (".BMP", ".WMF", ".EMF") or memos (".TXT"); sets the check box's
// own truth word.
void RegisterEmbeddedObjectClasses();
