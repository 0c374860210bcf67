#pragma once

#include <cstdint>
#include <memory>

class TWPRTFTextInput;
struct TAttr;

// The editor control's document, made, freed and changed in sources that hold the engine's
// declarations, so that the control's Windows sources need not include them.
struct TEditorDocumentDeleter {
  void operator()(TWPRTFTextInput* document) const;
};
using TEditorDocument = std::unique_ptr<TWPRTFTextInput, TEditorDocumentDeleter>;

TEditorDocument NewEditorDocument();

// Applies `attr` to the document's selection: `options` (SelectionAttrOption bits) choose its
// parts and how its style bits apply.
void ChangeSelectionAttr(TWPRTFTextInput& document, const TAttr& attr, std::uint8_t options);
