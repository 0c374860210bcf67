#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/selects_text.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"
#include "tests/support/win/mouse.h"

namespace {

constexpr int kSteps = 60;
// A box of a few lines: typing soon overflows it, so its height limit refuses edits now and then.
constexpr int kBoxWidth = 200;
constexpr int kBoxHeight = 60;

class TRandom {
 public:
  explicit TRandom(std::uint32_t seed) : Engine_(seed) {}
  int Below(int n) { return static_cast<int>(Engine_() % static_cast<std::uint32_t>(n)); }
  template <typename T, std::size_t N>
  const T& Pick(const T (&choices)[N]) {
    return choices[Below(static_cast<int>(N))];
  }

 private:
  std::mt19937 Engine_;
};

// What a step through an entry point of the control may do.
enum class TKind {
  // Moves, selections, settings, copying: neither the text nor Modified changes.
  Other,
  // May change the text, so asks the change check; Modified follows whether the text changed.
  Edits,
  // As Edits, but what it changes may lie beyond the dump, which shows few attribute parts and no
  // paragraph end attributes: an attribute set on a selection, an undone or redone step.
  Styles,
  // Replaces the text unasked and leaves Modified alone.
  Loads,
};

struct TStep {
  const char* Name;
  TKind Kind;
  std::function<std::string(TEditorForm&, TRandom&)> Run;
  // Whether what ran only deleted, which a box over its height limit allows as the way back under
  // the limit; unset: it did not.
  std::function<bool()> Deleted = nullptr;
};

bool LastKeyDeleted = false;

std::string PressEditKey(TEditorForm&, TRandom& random) {
  static constexpr WORD kKeys[] = {'X', VK_SPACE, VK_RETURN, VK_BACK, VK_DELETE};
  const WORD key = random.Pick(kKeys);
  LastKeyDeleted = key == VK_BACK || key == VK_DELETE;
  wintest::PressKey({key});
  return std::to_string(key);
}

bool Always() {
  return true;
}

std::string PressMoveKey(TEditorForm&, TRandom& random) {
  static constexpr WORD kKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END};
  const wintest::TKey key{random.Pick(kKeys), random.Below(2) == 1};
  wintest::PressKey(key);
  return std::to_string(key.VirtualKey) + (key.Shift ? " shift" : "");
}

std::string RandomText(TRandom& random) {
  static constexpr const char* kTexts[] = {"ab", " cd ", "z", "a longer piece of typed text "};
  return random.Pick(kTexts);
}

const TStep kSteps_[] = {
    {"key", TKind::Edits, PressEditKey, [] { return LastKeyDeleted; }},
    {"move key", TKind::Other, PressMoveKey},
    {"click", TKind::Other,
     [](TEditorForm& f, TRandom& random) {
       const int x = random.Below(kBoxWidth);
       const int y = random.Below(kBoxHeight);
       const bool twice = random.Below(3) == 0;
       if (twice) {
         mouse::DoubleClickAt(f.Edit(), x, y);
       } else {
         mouse::ClickAt(f.Edit(), x, y);
       }
       return std::to_string(x) + "," + std::to_string(y) + (twice ? " double" : "");
     }},
    {"InsertText", TKind::Edits,
     [](TEditorForm& f, TRandom& random) {
       const std::string text = RandomText(random);
       f.Edit().InsertText(text);
       return text;
     }},
    {"SetSelText", TKind::Edits,
     [](TEditorForm& f, TRandom& random) {
       const std::string text = RandomText(random);
       f.Edit().SetSelText(text);
       return text;
     }},
    {"SetSelection", TKind::Other,
     [](TEditorForm& f, TRandom& random) {
       const int start = random.Below(40) - 5;
       const int length = random.Below(20) - 2;
       f.Edit().SetSelection(start, length);
       return std::to_string(start) + "," + std::to_string(length);
     }},
    {"ClearSelection", TKind::Edits,
     [](TEditorForm& f, TRandom&) {
       f.Edit().ClearSelection();
       return std::string();
     },
     Always},
    {"Undo", TKind::Styles,
     [](TEditorForm& f, TRandom&) {
       f.Edit().Undo();
       return std::string();
     }},
    {"Redo", TKind::Styles,
     [](TEditorForm& f, TRandom&) {
       f.Edit().Redo();
       return std::string();
     }},
    {"bold", TKind::Styles,
     [](TEditorForm& f, TRandom&) {
       TAttr bold;
       bold.Style = afsBold;
       f.Edit().SetCurrentAttr(bold, TWPRTFTextInput::acAddStyles);
       return std::string();
     }},
    {"CopyToClipboard", TKind::Other,
     [](TEditorForm& f, TRandom&) {
       f.Edit().CopyToClipboard();
       return std::string();
     }},
    {"CutToClipboard", TKind::Edits,
     [](TEditorForm& f, TRandom&) {
       f.Edit().CutToClipboard();
       return std::string();
     },
     Always},
    {"PasteFromClipboard", TKind::Edits,
     [](TEditorForm& f, TRandom&) {
       f.Edit().PasteFromClipboard();
       return std::string();
     }},
    {"SetAsString", TKind::Loads,
     [](TEditorForm& f, TRandom& random) {
       const std::string text =
           random.Below(2) == 1 ? "loaded text\r\nsecond line" : "{\\rtf1 loaded \\b rtf\\par}";
       f.Edit().SetAsString(text);
       return text;
     }},
    {"ReadOnly", TKind::Other,
     [](TEditorForm& f, TRandom&) {
       f.Edit().SetReadOnly(!f.Edit().GetReadOnly());
       return f.Edit().GetReadOnly() ? std::string("on") : std::string("off");
     }},
    {"box limit", TKind::Other,
     [](TEditorForm& f, TRandom&) {
       const bool on = f.Edit().EditBoxModes() == 0;
       f.Edit().SetEditBoxModes(on ? TWPEditBoxModes{wpemLimitTextHeight} : TWPEditBoxModes{0});
       return on ? std::string("on") : std::string("off");
     }},
};

std::string RandomStart(TRandom& random) {
  static constexpr const char* kParagraphs[] = {
      "ab cd", "", "some words in a line", "<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>cd", "<li=100>xy"};
  std::string notation;
  for (int n = 1 + random.Below(4); n > 0; --n) notation += std::string(random.Pick(kParagraphs)) + "/";
  notation.pop_back();
  return notation;
}

// Runs one seed; answers what went wrong with the steps that led there, or nothing.
std::string RunSeed(std::uint32_t seed) {
  TRandom random(seed);
  TEditorForm form(kBoxWidth, kBoxHeight);
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetEditOptions(edit.EditOptions() | wpActivateUndo | wpActivateRedo);
  const std::string start = RandomStart(random);
  form.Load(start);
  edit.SetFocus();
  std::string log = "seed " + std::to_string(seed) + ", start " + start + "\n";
  for (int n = 0; n < kSteps; ++n) {
    const TStep& step = random.Pick(kSteps_);
    // The control's own answer whether the text may change now (read-only, a full box).
    const bool refusedEdit = !edit.CanModify();
    const bool readOnly = edit.GetReadOnly();
    const std::string before = form.Dump();
    const std::string textBefore = DumpChain(form.Doc().FirstPar);
    // Replacing selected text is an edit even where the new text equals the old.
    const bool selected = SelectsText(form.Doc());
    edit.Modified = false;
    const std::string ran = step.Run(form, random);
    const bool refused = step.Deleted && step.Deleted() ? readOnly : refusedEdit;
    log += std::string(step.Name) + " " + ran + (refused ? " (refused)" : "") + "\n";
    const std::string text = DumpChain(form.Doc().FirstPar);
    const bool edits = step.Kind == TKind::Edits || step.Kind == TKind::Styles;
    const bool changed = text != textBefore;
    std::string fault = CheckModelInvariants(form.Doc());
    if (fault.empty() && edits && refused && (form.Dump() != before || edit.Modified))
      fault = "a refused edit changed the document";
    if (fault.empty() && step.Kind == TKind::Other && changed)
      fault = "a step that is no edit changed the text";
    if (fault.empty() && !edits && edit.Modified) fault = "a step that is no edit set Modified";
    if (fault.empty() && edits && changed && !edit.Modified) fault = "a change did not set Modified";
    if (fault.empty() && step.Kind == TKind::Edits && !selected && !changed && edit.Modified)
      fault = "an edit that changed nothing set Modified";
    if (!fault.empty()) return log + fault + "\nbefore " + before + "\nafter  " + form.Dump();
  }
  return "";
}

TEST(RandomControlTest, RefusedStepsChangeNothingAndEveryStepKeepsTheDocumentSound) {
  wintest::TWatchdog watchdog;
  // Fixed seeds: the same runs every time.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) ASSERT_EQ(RunSeed(seed), "");
}

}  // namespace
