#include "apps/editor/editor_class.h"

#include "base/class_registry.h"
#include "base/file_name.h"
#include "win/page_control.h"

namespace {

bool EditorCreated = false;

// Registered so the editor's windows carry the class's name, which other programs and tests find.
[[maybe_unused]] const bool EditorClassRegistered = [] {
  TClassRegistry::Global().RegisterOnce<TEditorClass>("TEditorClass");
  return true;
}();

}  // namespace

TEditorClass::TEditorClass(TComponent* owner) : TWPRichText(owner) {
  EditorCreated = true;
}

bool TEditorClass::AnyCreated() {
  return EditorCreated;
}

void TEditorClass::SetModified() {
  Modified = true;
  if (OnChange) OnChange(this);
}

void TEditorClass::SetFileName(const std::string& path) {
  FileName = path;
  SetTabCaption(ExtractFileName(path));
}

void TEditorClass::SetTabCaption(const std::string& text) {
  TabCaption = text;
  if (auto* sheet = dynamic_cast<TTabSheet*>(Parent())) sheet->SetCaption(text);
}
