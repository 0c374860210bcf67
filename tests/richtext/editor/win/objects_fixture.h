#pragma once

#include <memory>
#include <string>

#include "base/geometry.h"
#include "richtext/model/wp_object.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "win/button.h"

// An in-text object with an in-place control of its own, as form fields and embedded controls
// have: it can be activated where it is placed.
class TControlledObject : public TWPObject {
 public:
  TControlledObject();
  TComponent* GetControl() override { return &Control; }
  void Activate() override { ++Activations; }
  TButton Control{nullptr};
  int Activations = 0;
};

// An editor form with objects put into its text at the cursor, each 100 x 50 pixels.
class TObjectForm : public TEditorForm {
 public:
  TObjectForm() : TEditorForm(400, 200) {}
  // Inserts the object at the cursor and shows it; answers its record.
  TTextObj* Insert(std::unique_ptr<TWPObject> object, const std::string& streamName = "");
  // Inserts an object with an in-place control; answers it, and its record in `record`.
  TControlledObject* InsertControlled(TTextObj*& record);
  // Where the window shows the record's object (client pixels), as the layout placed it; empty
  // when it has no place.
  TRect ShownRect(const TTextObj* record);
};
