#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/geometry.h"
#include "base/persistent.h"

class TWPObject;
class TWPObjectBase;
class TWPRTFTextInput;
struct TTextObj;

// What the object environment needs of the frame window round the selected object (the Windows
// part implements it over the object frame; tests record it).
class TWPObjectFrameView {
 public:
  virtual ~TWPObjectFrameView() = default;
  virtual void SetFramedObject(TWPObject* object, TTextObj* record) = 0;
  // A handle or the frame itself is being dragged.
  virtual bool Dragging() const = 0;
  // Which handles show: the left and right ones, the top and bottom ones, the corners.
  virtual void ShowHandles(bool sides, bool topAndBottom, bool corners) = 0;
  // Places the frame on `bounds` (window pixels) and shows it.
  virtual void ShowAt(const TRect& bounds) = 0;
  virtual void Hide() = 0;
  virtual bool Showing() const = 0;
  // Moves a shown frame by (dx, dy) pixels, as the text under it scrolled.
  virtual void MoveBy(int dx, int dy) = 0;
};

// The in-text objects of one editing layer: selecting one with the move and resize frame, finding
// the object under a point, resizing and deleting objects. The editor control makes it together
// with the layer.
class TWPObjectEnv : public TPersistent {
 public:
  // Links itself to the layer; the frame view (null: objects are selected without a frame) is owned.
  TWPObjectEnv(TWPRTFTextInput& layer, std::unique_ptr<TWPObjectFrameView> frame);
  ~TWPObjectEnv() override;
  TWPObjectEnv(const TWPObjectEnv&) = delete;
  TWPObjectEnv& operator=(const TWPObjectEnv&) = delete;

  // Puts a copy of a bitmap or metafile (also one a picture or image control holds) into the text at
  // the cursor as a picture object; the answer is the new record's id, 0 when nothing was inserted.
  int InsertGraphic(TPersistent& source);
  // The same with a name (an existing object of that name is placed once more, taking the picture),
  // a tag (when not 0) and a stream name. Raises the engine's messages for sources of other kinds and
  // for pictures without a registered picture class.
  int InsertObjectEx(TPersistent& source, const std::string& name, int tag, const std::string& streamName);
  // Puts an object into the text; the document takes it over. A text field takes the typing
  // attribute's size, or the pending field size when one was given.
  int InsertObjectEx(std::unique_ptr<TWPObject> object, const std::string& name, int tag,
                     const std::string& streamName);
  // The size in twips the next text field inserted takes: a positive side as given, -1 a side
  // that keeps the field's proportions to the other, 0 the side the field has. Used up by that field.
  void SetPendingFieldSize(int widthTW, int heightTW);

  // A new size in twips; an anchored object is placed again, an in-line one makes the paragraphs
  // that hold it reformat. Nothing for null.
  void ResizeObject(TTextObj* record, int widthTW, int heightTW);
  // The records take the sizes of their objects (only `object`'s when given).
  void UpdateObjectSizes(TWPObject* object);
  // The object under a point (device units, document coordinates): a floating object whose place
  // holds it, or an in-line one of the line there whose box, as the layout placed it, holds it.
  TTextObj* ObjectAt(int x, int y);
  // Puts the frame round the record's object; null hides it.
  void SelectObject(TTextObj* record);
  void Deselect();
  // Places the frame on the selected object, unless no frame is wanted (print pass, view option).
  void PlaceFrame();
  TWPObject* GetSelectedObject() const;
  TTextObj* SelectedRecord() const { return Selected_; }
  // Deletes the selected object (every placeholder of it).
  void DeleteSelected();
  // Deletes an object record, its object when no other record uses it, and every placeholder of its
  // id in the document, as one undo step.
  void DeleteObjectRecord(TTextObj* record);
  // Moves a shown frame with the scrolled text; dy never scrolls above the document's top.
  void MoveFrame(int dx, int dy);
  // Shows or hides the objects (hidden, each is composed off-screen with what lies behind it);
  // a change ends every object's activation and repaints the window.
  void SetShowObjects(bool show);
  // Every activated object is deactivated.
  void UpdateActivatedObjects();

  TWPObjectFrameView* Frame() const { return Frame_.get(); }
  // The control's change check, asked before an object is inserted; unset allows.
  std::function<bool()> ChangeCheck;
  // The control's reformat, called after an in-line object changed size.
  std::function<void()> ReformatControl;

 private:
  // Steps shared by both insertions once the object is known: its properties, then its record and
  // placeholder (the document takes the object over).
  void PrepareObject(TWPObject& object, const std::string& name, int tag, const std::string& streamName);
  // The record's tag is the given one for a named object, else the object's own.
  int PlaceObject(TWPObject* object, const std::string& name, int tag);
  // A text field is as large as the typing attribute's cached size.
  void SizeFieldAsTyped(TWPObject& field) const;
  void TakePendingFieldSize(TWPObject& field);
  // The existing object of that name, when it may be placed again.
  TWPObject* ReusableObject(const std::string& name) const;
  bool StartInsertion();

  TWPRTFTextInput& Layer_;
  std::unique_ptr<TWPObjectFrameView> Frame_;
  TTextObj* Selected_ = nullptr;
  bool UpdatingSizes_ = false;
  struct TPendingFieldSize {
    bool Given = false;
    int WidthTW = 0;
    int HeightTW = 0;
  } PendingFieldSize_;
};
