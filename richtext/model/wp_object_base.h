#pragma once

#include <functional>
#include <string>

#include "base/component.h"

class TWPRTFText;
struct TTextObj;

// The base of components that stand in a document's text as one placeholder character (pictures,
// shapes, form fields, text fields). The document reaches the object through its records; the object
// reaches the document for updates, selection and painting.
class TWPObjectBase : public TComponent {
 public:
  // The object's own say before it is freed: clearing `free` keeps it alive.
  using TDestroyingEvent = std::function<void(TWPObjectBase* object, bool& free)>;

  explicit TWPObjectBase(TComponent* owner = nullptr);
  // Records of the document that still hold the object forget it.
  ~TWPObjectBase() override;

  // Asks the document to update the object; a call from inside that update does nothing.
  virtual void Changed();
  virtual int GetDefaultWidthTW() const { return 1001; }
  virtual int GetDefaultHeightTW() const { return 721; }
  virtual void Paint() {}
  virtual void Activate() {}
  virtual void Deactivate() {}
  // Selects the object's record in the document, or none.
  virtual void Select(bool selected);
  virtual void ShowControl() { Paint(); }
  virtual void HideControl() {}

  // Ask the document for the object's screen rectangle, or to paint it where it stands; false
  // without a document.
  bool UpdateScreenRect();
  bool PaintInPlace();
  const std::string& GetFileName() const { return FileName; }
  void SetFileName(std::string name) { FileName = std::move(name); }

  bool SizeGiven = false;  // else new placements take the default size
  TWPRTFText* Document = nullptr;
  bool Checked = false;  // the document's object check has seen it
  TTextObj* Record = nullptr;
  int ScreenLeft = 0;
  int ScreenTop = 0;
  int ScreenRight = 0;
  int ScreenBottom = 0;
  std::string FileName;
  std::string ObjName;
  TDestroyingEvent OnDestroying;
  int WidthTW = 0;
  int HeightTW = 0;

 private:
  bool InChanged_ = false;
};
