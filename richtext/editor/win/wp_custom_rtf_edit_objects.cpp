// The editor control's in-text objects: preparing every object the document makes (its events and
// the data it links to), the mouse and clicks on objects, the events of objects' in-place controls,
// and the moves the user makes with the object frame.
#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "base/exception.h"
#include "base/file_name.h"
#include "base/file_system.h"
#include "base/platform_services.h"
#include "base/scoped_value.h"
#include "richtext/editing/frame_host.h"
#include "richtext/editing/win/wp_frame_object.h"
#include "richtext/editing/wp_object_env.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/formats/wpo_form_fields.h"
#include "richtext/model/object_factory.h"
#include "richtext/model/win/object_pictures.h"
#include "richtext/model/wp_object_image.h"

namespace {

// Raised (and swallowed) when a requested graphic is neither a bitmap nor a metafile.
constexpr const char* kOnlyBitmapsMessage = "Please use only bitmaps";
// The load-stream state of linked data asked for when the object is prepared.
constexpr int kLoadStreamOnPrepare = 1;

// A name that climbs out of the folder it is looked for in ("..\x", "a/../../x").
bool ClimbsOutOfFolder(std::string_view name) {
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

bool IsAbsoluteFileName(std::string_view name) {
  return (!name.empty() && IsPathDelimiter(name.front())) || (name.size() >= 2 && name[1] == ':');
}

// Where the file of a linked object is looked for: an absolute name as it is, a relative one only
// in the given folder, never in the current folder; network names and names leaving the folder
// nowhere. Empty when the file is not to be opened.
std::string LinkedFileName(const std::string& folder, const std::string& name) {
  if (name.empty() || IsNetworkOrDevicePath(name) || ClimbsOutOfFolder(name)) return {};
  if (IsAbsoluteFileName(name)) return name;
  if (folder.empty()) return {};
  return CombinePath(folder, name);
}

}  // namespace

std::unique_ptr<TWPObjectFrameView> TWPCustomRtfEdit::MakeObjectFrame() {
  FrameHost_ = std::make_unique<TWPLayerFrameHost>(Document());
  auto frame = std::make_unique<TWPFrameObject>(nullptr);
  frame->Host = FrameHost_.get();
  frame->Control = this;
  frame->SetVisible(false);
  frame->SetParent(this);
  frame->OnObjectResized = [this](TWPObject* object) { ObjectEnv_->UpdateObjectSizes(object); };
  frame->OnPlaceAgain = [this] { ObjectEnv_->PlaceFrame(); };
  frame->OnDeselect = [this] { ObjectEnv_->Deselect(); };
  frame->OnTextObjectEdit = [this](TTextObj* record, bool activated) {
    if (OnTextObjectEdit_) OnTextObjectEdit_(this, record, activated);
  };
  return frame;
}

void TWPCustomRtfEdit::HookObjectEvents() {
  TWPRTFTextInput& doc = Document();
  ObjectClickClock = [] { return MonotonicMs(); };
  doc.OnTextObjectCheckProperties = [this](TObject* sender, bool& callAgain) {
    PrepareTextObject(dynamic_cast<TWPObjectBase*>(sender), callAgain);
  };
  doc.FloatingObjectMovedHook = [this](TTextObj* record, int x, int y) { TextObjectMoved(record, x, y); };
  doc.ObjectMovedInTextHook = [this](TTextObj* record, TParagraph* par, int position) {
    TextObjectReplaced(record, par, position);
  };
  doc.ObjectGoneHook = [this](TWPObjectBase* object) {
    if (object == CurrentObject_) CurrentObject_ = nullptr;
    if (object == LastActivatedObject_) LastActivatedObject_ = nullptr;
  };
}

void TWPCustomRtfEdit::UnhookObjectEvents() {
  TWPRTFTextInput& doc = Document();
  doc.OnTextObjectCheckProperties = nullptr;
  doc.FloatingObjectMovedHook = nullptr;
  doc.ObjectMovedInTextHook = nullptr;
  doc.ObjectGoneHook = nullptr;
  doc.OnTextObjectSelect = nullptr;
}

void TWPCustomRtfEdit::SetOnTextObjectSelect(TWPTextObjectSelectEvent handler) {
  Document().OnTextObjectSelect = std::move(handler);
}

void TWPCustomRtfEdit::SetOnTextObjectEdit(TWPTextObjectEditEvent handler) {
  OnTextObjectEdit_ = std::move(handler);
}

// ---- Preparing objects ----

void TWPCustomRtfEdit::PrepareTextObject(TWPObjectBase* Obj, bool& CallAgain) {
  if (auto* object = dynamic_cast<TWPObject*>(Obj)) {
    object->OnTextObjectLoadStream = OnTextObjectLoadStreamEvent;
    // A form field's control shows in this window however the field is activated (from the frame's
    // double click or from the text); without a window it would not show at all.
    if (auto* field = dynamic_cast<TWPOFormField*>(object)) field->SetParentWindow(this);
    if (auto* control = dynamic_cast<TControl*>(object->GetControl())) {
      control->OnClick = [this](TObject* sender) { DoTextObjectClick(sender); };
      control->OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) {
        DoTextObjectMouseMove(sender, shift, x, y);
      };
      control->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        DoTextObjectMouseDown(sender, button, shift, x, y);
      };
      control->OnMouseUp = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        DoTextObjectMouseUp(sender, button, shift, x, y);
      };
    }
    CurrentObject_ = object;
    if (!object->DataLoaded && !object->StreamName.empty()) LoadLinkedData(*object);
  }
  if (OnTextObjectCheckProperties && Obj != nullptr) {
    if (auto* object = dynamic_cast<TWPObject*>(Obj)) CurrentObject_ = object;
    OnTextObjectCheckProperties(Obj, CallAgain);
  }
}

void TWPCustomRtfEdit::LoadLinkedData(TWPObject& object) {
  auto askLoadStream = [&] {
    bool done = object.DataLoaded;
    OnTextObjectLoadStreamEvent(&object, object.StreamName, kLoadStreamOnPrepare, done);
    object.DataLoaded = done;
  };
  if (OnHTMLBitmapRequest && dynamic_cast<TWPOImageObject*>(&object) != nullptr) {
    if (LoadFromBitmapRequest(object)) object.DataLoaded = true;
    if (!object.DataLoaded && OnTextObjectLoadStreamEvent) askLoadStream();
  } else if (OnTextObjectLoadStreamEvent) {
    // A handler that prepares the same object again is not asked a second time meanwhile.
    if (LoadingObject_ == &object) return;
    TScopedValue busy(LoadingObject_, &object);
    askLoadStream();
  } else {
    object.DataLoaded = true;
    LoadLinkedFile(object);
  }
}

bool TWPCustomRtfEdit::LoadFromBitmapRequest(TWPObject& object) {
  TGraphic* graphic = nullptr;
  OnHTMLBitmapRequest(this, object.StreamName, graphic);
  if (graphic == nullptr) return false;
  // The graphic is the handler's gift: it goes whatever happens to it here.
  std::unique_ptr<TGraphic> given(graphic);
  try {
    TPicture* picture = PictureOf(object);
    const bool drawable =
        dynamic_cast<TBitmap*>(graphic) != nullptr || dynamic_cast<TMetafile*>(graphic) != nullptr;
    if (picture == nullptr || !drawable) throw Exception(kOnlyBitmapsMessage);
    picture->SetGraphic(graphic);
  } catch (const Exception&) {
    // A graphic of another kind leaves the object without a picture; it still counts as loaded.
  }
  return true;
}

void TWPCustomRtfEdit::LoadLinkedFile(TWPObject& object) {
  TWPRTFTextInput& doc = Document();
  const std::string& folder = doc.HTMLFilePath.empty() ? doc.LoadedFilePath : doc.HTMLFilePath;
  const std::string fileName = LinkedFileName(folder, object.StreamName);
  if (fileName.empty() || !FileExists(fileName)) return;
  try {
    object.LoadFromFile(fileName);
  } catch (const std::exception&) {
    // A damaged or unreadable linked file leaves the object without data; the document loads on.
  }
}

// ---- Finding objects ----

PTTextObj TWPCustomRtfEdit::TextObjectAt(int X, int Y) {
  TWPRTFTextInput& doc = Document();
  PTTextObj record = doc.ObjectInDocumentAt(doc.ScreenToLayout(X) + doc.XOffset - doc.PrintOffsetX,
                                            doc.ScreenToLayout(Y) + doc.YOffset - doc.PrintOffsetY);
  const auto* object = record != nullptr ? dynamic_cast<const TWPObject*>(record->Object) : nullptr;
  return object != nullptr && object->MouseHits ? record : nullptr;
}

TWPObject* TWPCustomRtfEdit::ObjectUnder(int X, int Y, PTTextObj& record, TPoint& local) {
  record = TextObjectAt(X, Y);
  TRect place;
  if (record == nullptr || !Document().ObjectCanvasRect(*record, place)) return nullptr;
  local = {X - Document().LayoutToScreen(place.Left), Y - Document().LayoutToScreen(place.Top)};
  return dynamic_cast<TWPObject*>(record->Object);
}

TWPObject* TWPCustomRtfEdit::ObjectOfControl(TObject* Sender, PTTextObj& record) {
  auto* control = dynamic_cast<TControl*>(Sender);
  if (control == nullptr || control->Tag == 0) return nullptr;
  // The Tag is trusted only when it names an object this document holds.
  for (TTextObj* r = Document().FirstObject(); r != nullptr; r = r->Next) {
    if (reinterpret_cast<std::intptr_t>(r->Object) != control->Tag) continue;
    record = r;
    return dynamic_cast<TWPObject*>(r->Object);
  }
  return nullptr;
}

// ---- The mouse on objects ----

TWPObject* TWPCustomRtfEdit::MouseOnObject(const TTextObjectMouseEvent& event, TMouseButton Button,
                                           TShiftState Shift, int X, int Y) {
  if ((EditOptions_ & wpObjectSelecting) == 0) return nullptr;
  PTTextObj record = nullptr;
  TPoint local;
  TWPObject* object = ObjectUnder(X, Y, record, local);
  if (object == nullptr || !event) return object;
  TScopedValue placement(object->Record, record);
  event(this, record, object, Button, Shift, local.X, local.Y);
  return object;
}

bool TWPCustomRtfEdit::TextObjectMouseMove(TShiftState Shift, int X, int Y, TCursor& Cursor) {
  TWPObject* object = MouseOnObject(OnTextObjectMouseMove, mbLeft, Shift, X, Y);
  if (object == nullptr) return false;
  if (object->Cursor == crDefault) object->Cursor = TextObjectCursor;
  Cursor = object->Cursor;
  return true;
}

bool TWPCustomRtfEdit::TextObjectMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  return MouseOnObject(OnTextObjectMouseDown, Button, Shift, X, Y) != nullptr;
}

bool TWPCustomRtfEdit::TextObjectMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  return MouseOnObject(OnTextObjectMouseUp, Button, Shift, X, Y) != nullptr;
}

bool TWPCustomRtfEdit::TextObjectClick(int X, int Y, bool EditClick) {
  if ((EditOptions_ & wpObjectSelecting) == 0) return false;
  PTTextObj record = TextObjectAt(X, Y);
  if (record == nullptr) return false;
  // TextObjectAt finds only objects of the editor's own kind.
  auto* object = static_cast<TWPObject*>(record->Object);
  TScopedValue placement(object->Record, record);
  CurrentObject_ = object;
  const bool edit = EditClick && OnTextObjectEdit_;
  if (edit) {
    OnTextObjectEdit_(this, record, object->IsActivated());
  } else if (OnTextObjectClick) {
    bool ignore = false;
    OnTextObjectClick(this, record, object, ignore);
    if (ignore) return true;
  }
  const std::uint64_t now = ObjectClickClock();
  TWPTextObjectSelectEvent& selectEvent = Document().OnTextObjectSelect;
  {
    // The document reports every selection it changes; a click reports its outcome once.
    TScopedValue quiet(selectEvent, TWPTextObjectSelectEvent{});
    if (edit || now < SecondClickUntil_) {
      object->AfterPlace();
      ShowActivatedControl(*object);
    } else {
      object->ToggleSelect();
    }
  }
  if (selectEvent) selectEvent(this, record, record->Selected);
  SecondClickUntil_ = now + kSecondClickMs;
  LastActivatedObject_ = object;
  return true;
}

bool TWPCustomRtfEdit::PressOnObject(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!TextObjectMouseDown(Button, Shift, X, Y)) return false;
  // The click that ends this press goes to the object, not to the text.
  ObjectPress_ = {X, Y, (Shift & ssDouble) != 0};
  return true;
}

void TWPCustomRtfEdit::Click() {
  const std::optional<TObjectPress> press = std::exchange(ObjectPress_, std::nullopt);
  // A click reached while messages are flushed after a focus loss belongs to no press of ours.
  if (MouseSuppressed_) return;
  if (press && TextObjectClick(press->X, press->Y, press->Double)) return;
  // The release that clicks runs its events under the in-handler flag already.
  TWPCustomRtfEditPrint::Click();
}

void TWPCustomRtfEdit::ActivateObject(PTTextObj record) {
  auto* object = dynamic_cast<TWPObject*>(record->Object);
  if (object == nullptr) return;
  TScopedValue placement(object->Record, record);
  CurrentObject_ = object;
  object->ActivateIfPlaced();
  ShowActivatedControl(*object);
  if (object->IsActivated()) LastActivatedObject_ = object;
}

void TWPCustomRtfEdit::ShowActivatedControl(TWPObject& object) {
  if (object.IsActivated() && dynamic_cast<TWinControl*>(object.GetControl()) != nullptr)
    object.ShowControl();
}

// ---- In-place controls ----

void TWPCustomRtfEdit::FireObjectMouse(const TTextObjectMouseEvent& event, TObject* Sender,
                                       TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!event) return;
  try {
    PTTextObj tagged = nullptr;
    TWPObject* object = ObjectOfControl(Sender, tagged);
    if (object == nullptr) return;
    auto* control = static_cast<TControl*>(Sender);
    const TPoint here = ScreenToClient(control->ClientToScreen({1, 1}));
    PTTextObj record = TextObjectAt(here.X, here.Y);
    if (record == nullptr) return;
    CurrentObject_ = object;
    TScopedValue placement(object->Record, record);
    event(this, record, object, Button, Shift, X, Y);
  } catch (const std::exception&) {
    // A failing handler of an in-place control must not break the control's message loop.
  }
}

void TWPCustomRtfEdit::DoTextObjectMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  FireObjectMouse(OnTextObjectMouseMove, Sender, mbLeft, Shift, X, Y);
}

void TWPCustomRtfEdit::DoTextObjectMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                             int Y) {
  FireObjectMouse(OnTextObjectMouseDown, Sender, Button, Shift, X, Y);
}

void TWPCustomRtfEdit::DoTextObjectMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                           int Y) {
  FireObjectMouse(OnTextObjectMouseUp, Sender, Button, Shift, X, Y);
}

void TWPCustomRtfEdit::DoTextObjectClick(TObject* Sender) {
  if (!OnTextObjectClick) return;
  FireObjectMouse(
      [this](TObject* sender, PTTextObj record, TWPObject* object, TMouseButton, TShiftState, int, int) {
        bool ignore = true;
        OnTextObjectClick(sender, record, object, ignore);
      },
      Sender, mbLeft, TShiftState{}, 0, 0);
}

// ---- Objects the user moved ----

void TWPCustomRtfEdit::TextObjectMoved(PTTextObj Placement, int X, int Y) {
  if (Placement == nullptr) return;
  RunEdit([&] {
    ApplyObjectMove(Placement, X, Y);
    return true;
  });
}

void TWPCustomRtfEdit::ApplyObjectMove(PTTextObj Placement, int X, int Y) {
  TWPRTFTextInput& doc = Document();
  BeginUpdate();
  // Repainting and the move event follow whatever re-anchoring raises.
  struct TFinish {
    TWPCustomRtfEdit& Edit;
    PTTextObj Record;
    ~TFinish() {
      Edit.EndUpdate(false);
      if (Edit.OnTextObjectMove)
        Edit.OnTextObjectMove(&Edit, Record, dynamic_cast<TWPObject*>(Record->Object));
      Edit.Invalidate();
    }
  } finish{*this, Placement};
  const int ppi = std::max(1, doc.ScreenPixelsPerInch());
  Placement->XOffsetTW = WPMulDiv(std::max(0, X), kTwipsPerInch, ppi);
  Placement->YOffsetTW = WPMulDiv(std::max(0, Y), kTwipsPerInch, ppi);
  Placement->Layer = doc.ShownLayer();
  TParagraph* oldAnchor =
      Placement->AnchorKind == kAnchorParagraph ? doc.ParagraphByIndex(Placement->AnchorPar) : nullptr;
  // The object belongs to the paragraph in whose first lines its top stands.
  const int top = doc.TwipsToY(Placement->YOffsetTW);
  TParagraph* anchor = doc.FirstPar;
  while (anchor != nullptr && anchor->Next != nullptr &&
         !(anchor->Next->FirstLine != nullptr && anchor->Next->FirstLine->Y > top))
    anchor = anchor->Next;
  if (anchor != nullptr && anchor->FirstLine != nullptr) {
    Placement->YOffsetTW -= doc.YToTwips(anchor->FirstLine->Y);
    Placement->AnchorKind = kAnchorParagraph;
    Placement->AnchorPar = doc.ParagraphNumber(anchor);
    anchor->Flags |= parNeedsReformat;
  } else {
    Placement->AnchorKind = kAnchorPage;
  }
  if (oldAnchor != nullptr) oldAnchor->Flags |= parNeedsReformat;
  Reformat();
  doc.InvalidateVisible();
}

void TWPCustomRtfEdit::TextObjectReplaced(PTTextObj Placement, TParagraph* Paragraph, int Offset) {
  if (Placement == nullptr || Paragraph == nullptr) return;
  RunEdit([&] {
    TWPRTFTextInput& doc = Document();
    doc.MoveObjectInText(Placement, Paragraph, Offset);
    doc.Invalidate();
    if (OnTextObjectMove) OnTextObjectMove(this, Placement, dynamic_cast<TWPObject*>(Placement->Object));
    Invalidate();
    return true;
  });
}

void TWPCustomRtfEdit::DeleteSelectedObject() {
  if (ObjectEnv_->SelectedRecord() == nullptr && Document().SelectedObjectId == 0) return;
  RunDeletion([&] {
    ObjectEnv_->DeleteSelected();
    return true;
  });
}
