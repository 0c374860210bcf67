#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/font.h"
#include "richtext/model/wp_object_base.h"

class TMemoryStream;
class TPropertyTable;
class TStream;
class TWPCustomTextReader;
class TWPCustomTextWriter;

enum TWPObjectWriteRTFMode : std::uint8_t { wobOnlyStandard, wobOnlyRTF, wobBoth };

// States in which an object asks the application for data held outside the document.
constexpr int kLoadStreamOnLoad = 0;
constexpr int kLoadStreamOnPaint = 2;
constexpr int kLoadStreamOnSelect = 3;
constexpr int kLoadStreamOnPlace = 4;

// The application supplies the data of an object whose data lies outside the document.
using TWPTextObjectLoadStreamEvent =
    std::function<void(TObject* Sender, const std::string& StreamName, int State, bool& Done)>;

// The object stream: a mark, the class name, the published properties and the object's own data.
constexpr std::uint16_t kObjectStreamMark = 3601;
constexpr std::size_t kMaxObjectClassName = 98;
// A name length field of this or more makes the stream's class name empty.
constexpr std::uint16_t kObjectNameLengthLimit = 100;
constexpr std::size_t kDataKindBytes = 4;
constexpr std::size_t kRecordTextLength = 60;

// The base of every in-text object: pictures, shapes, form fields and text fields. It adds a size
// in twips, a name, tag and text, a font and colour, data held inside or outside the document, and
// the object stream in which objects are copied and travel between documents and formats.
//
// Trust rule for LoadObject: the stream is outside input. A stream of another class, or one whose
// property block is damaged, leaves the object's data unread (DataLoaded stays false): reading on
// would take property bytes for data.
class TWPObject : public TWPObjectBase {
 public:
  explicit TWPObject(TComponent* owner = nullptr);
  ~TWPObject() override;

  // ---- Virtual operations ----
  virtual void EndEdit() { Deactivate(); }
  // Repaints unless activated, then tells the change callback.
  virtual void PropertyChanged(int flag);
  virtual void BeforeLoad() {}
  virtual void BeforeSave() {}
  virtual void AfterSave() {}
  virtual std::string GetText() const { return Text; }
  virtual void SetText(const std::string& text) { Text = text; }
  // A copy of the same class through the object stream; null on any failure.
  virtual std::unique_ptr<TWPObject> Clone(TComponent* owner) const;
  virtual void WriteRTF(TWPCustomTextWriter& writer) { (void)writer; }
  virtual void CreateHTMLImageFile(const std::string& directory) { (void)directory; }
  virtual void WriteHTML(TWPCustomTextWriter& writer) { (void)writer; }
  // Whether the object takes the HTML tag.
  virtual bool ReadHTMLTag(std::string_view tag, TWPCustomTextReader& reader) {
    (void)tag;
    (void)reader;
    return false;
  }
  virtual void AddContentChar(char c, TWPCustomTextReader& reader) {
    (void)c;
    (void)reader;
  }
  virtual bool IsInsideTag(std::string_view tag, TWPCustomTextReader& reader) {
    (void)tag;
    (void)reader;
    return false;
  }
  virtual TComponent* GetControl() { return nullptr; }
  virtual void FreeControl() {}
  // The published properties; descendants add theirs after calling this.
  virtual void DefineProperties(TPropertyTable& table);
  virtual void AssignText(const std::string& text) { Text = text; }
  // A label and a value given to the object, as a filled-in form gives them: objects that show no
  // label take the value as their text.
  virtual void AssignText(const std::string& label, const std::string& value) {
    (void)label;
    AssignText(value);
  }
  // The object's own data.
  virtual void LoadFromStream(TStream& stream) { (void)stream; }
  virtual void SaveToStream(TStream& stream) { (void)stream; }
  virtual std::string GetFileFilter() const { return {}; }
  virtual std::string GetDataKind() const { return "???"; }
  virtual void SaveToFile(const std::string& fileName);
  virtual void LoadFromFile(const std::string& fileName);
  // Asks for linked data, deselects the object and activates it where it is placed.
  virtual void AfterPlace();
  virtual void ToggleSelect();
  void Deactivate() override { Activated = false; }

  // ---- Object stream ----
  void SaveObject(TMemoryStream& stream);
  void LoadObject(TMemoryStream* stream);
  // True when the block was read to its end.
  bool ReadProperties(TStream& stream);
  void WriteProperties(TStream& stream);
  virtual void AfterStreamLoad() {}

  // ---- Properties ----
  void SetWidthTW(int value);
  void SetHeightTW(int value);
  void SetColor(TColor value);
  void SetParentFont(bool value);
  void SetParentColor(bool value);
  bool IsActivated() const { return Activated; }
  void ActivateIfPlaced();

  // ---- Painting in the text ----
  // Paints the object where the text places it through `paint`: data held outside is asked for
  // first, and a paint that the object's own painting sets off (a change it announces) paints
  // nothing, so an object never paints inside itself. While the text shows in-place controls
  // (`controlsShown`), an object being edited in place is left to its control: painting it would
  // take away the control the user is typing in.
  void DrawInText(const std::function<void()>& paint, bool controlsShown);
  // The object's font for a canvas of `unitsPerInch`: its point size (10 points without one) in
  // those units, so the object's text keeps its size beside the text on a zoomed, 1440-per-inch or
  // printer canvas.
  TFont ScaledFont(int unitsPerInch) const;

  std::int32_t ObjTag = 0;
  std::string Extra;
  TWPObjectWriteRTFMode WriteRTFMode = wobOnlyStandard;
  std::string StreamName;  // not empty: the data lies outside the document under this name
  TFont Font;
  TColor Color = clWindow;
  bool ParentFont = false;
  bool ParentColor = false;
  int Cursor = 0;
  bool Transparent = false;
  std::string Text;
  std::string DataKind;
  bool DataLoaded = false;
  bool DataWritten = false;
  bool MouseHits = true;  // the editor's hit test returns only objects with this set
  bool Activated = false;
  bool PaintedOnce = false;
  std::string HTMLImageFile;
  TWPTextObjectLoadStreamEvent OnTextObjectLoadStream;
  std::function<void(TWPObject* object, int flag)> OnPropertyChanged;

 protected:
  // Asks the application for data held outside, once and never from within itself.
  void AskForData(int state);

 private:
  bool AskingForData_ = false;
  bool PaintingInText_ = false;
};

// The class name at the start of an object stream; empty for a bad mark or name length, which the
// stream position then lies behind.
std::string ReadObjectStreamClassName(TStream& stream);

// Registers the engine's object classes under their class names.
void RegisterObjectClasses();
