#include "richtext/editor/editor_document.h"

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/selection_attr_mode.h"

void TEditorDocumentDeleter::operator()(TWPRTFTextInput* document) const {
  delete document;
}

TEditorDocument NewEditorDocument() {
  return TEditorDocument(new TWPRTFTextInput);
}

void ChangeSelectionAttr(TWPRTFTextInput& document, const TAttr& attr, std::uint8_t options) {
  document.SetCurrentAttr(attr, SelectionAttrMode(options));
}
