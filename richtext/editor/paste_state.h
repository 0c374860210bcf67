#pragma once

#include <cstdint>
#include <string>

#include "base/scoped_value.h"
#include "richtext/model/wp_events.h"
#include "richtext/model/wprtf_text_io.h"

class TStream;
class TWPCustomTextReader;
class TWPRTFTextInput;

// Text that enters the editor control as a block (a paste, a dropped file, a drag) or leaves it
// (a copy, a drag) goes through these.

// The document's three paste rules among the control's clipboard options.
constexpr std::uint8_t kPasteRules = wpcoPreserveBorders | wpcoPreserveShading | wpcoPreserveIndents;

// The selection as the named writer format writes it; empty unless the writer answered done.
std::string SelectionWrittenAs(TWPRTFTextInput& doc, const std::string& format);

// The document's paste state for a scope: the paste flag, the undo kind the insertion is recorded
// with, the paste rules and the control's before-paste event, whose last answer it keeps.
class TPasteState {
 public:
  TPasteState(TWPRTFTextInput& doc, const TWPBeforePasteEvent& beforePaste, std::uint8_t rules,
              TWPUndoKind undoKind);
  TPasteState(const TPasteState&) = delete;
  TPasteState& operator=(const TPasteState&) = delete;
  // Whether the document offered read text for insertion and it was let in.
  bool Accepted() const { return Accepted_; }

 private:
  bool Accepted_ = false;
  TScopedValue<bool> Pasting_;
  TScopedValue<TWPUndoKind> UndoKind_;
  TScopedValue<std::uint8_t> Rules_;
  TScopedValue<TWPBeforePasteEvent> BeforePaste_;
};

// Reads the stream into the document at the cursor with the named reader class, under the paste
// state; true when text was read and let in. A class no reader bears raises the engine's message.
bool ReadAsPaste(TWPRTFTextInput& doc, TStream& stream, const std::string& readerClass, TPasteState& state);
// The same with a reader already made.
bool ReadAsPaste(TWPRTFTextInput& doc, TStream& stream, TWPCustomTextReader& reader, TPasteState& state);
