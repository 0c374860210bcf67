#include "apps/spelllib/viewer_check.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "apps/spelllib/data_spell.h"
#include "apps/spelllib/lexivet_options.h"
#include "apps/spelllib/library_dictionaries.h"
#include "apps/spelllib/library_ini.h"
#include "apps/spelllib/line_breaks.h"
#include "apps/spelllib/plain_text_copy.h"
#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "win/application.h"
#include "win/clipboard.h"

namespace {

// The plain-text reader.
constexpr const char* PlainTextFormat = "ANSI";
constexpr const char* RichTextClipboardFormat = "Rich Text Format";
constexpr std::string_view LineBreak = "\r\n";

std::size_t TrailingLineBreaks(std::string_view text) {
  std::size_t count = 0;
  for (; text.ends_with(LineBreak); text.remove_suffix(LineBreak.size())) ++count;
  return count;
}

// What the options give wins over the stored place, each value on its own (a negative one is
// absent); the size limits hold for whatever size the window ends with.
void ApplyPlacement(TfrmSpellViewer& viewer, const TViewerPlacement& o) {
  viewer.Constraints.MaxWidth = o.MaxWidth;
  viewer.Constraints.MinWidth = o.MinWidth;
  viewer.Constraints.MaxHeight = o.MaxHeight;
  viewer.Constraints.MinHeight = o.MinHeight;
  if (o.Left >= 0 || o.Top >= 0 || o.Width >= 0 || o.Height >= 0) {
    // A size alone leaves the window's place to the system when nothing stored one.
    const TPosition position = viewer.Position;
    const bool placed =
        viewer.Place(o.Left >= 0 ? o.Left : viewer.Left(), o.Top >= 0 ? o.Top : viewer.Top(),
                     o.Width >= 0 ? o.Width : viewer.Width(), o.Height >= 0 ? o.Height : viewer.Height());
    if (placed && o.Left < 0 && o.Top < 0) viewer.Position = position;
  }
  viewer.ApplyConstraints();
}

// The component stays bound to the window only while the window lives.
class TLiveControlScope {
 public:
  TLiveControlScope(TWPKitVerbaSpell& spell, TWPCustomRtfEdit& editor) : Spell_(spell) {
    Spell_.SetLiveControl(&editor);
  }
  ~TLiveControlScope() { Spell_.SetLiveControl(nullptr); }
  TLiveControlScope(const TLiveControlScope&) = delete;
  TLiveControlScope& operator=(const TLiveControlScope&) = delete;

 private:
  TWPKitVerbaSpell& Spell_;
};

class TCheckingScope {
 public:
  explicit TCheckingScope(TfrmSpellViewer& viewer) : Viewer_(viewer) { Viewer_.SetChecking(true); }
  ~TCheckingScope() { Viewer_.SetChecking(false); }
  TCheckingScope(const TCheckingScope&) = delete;
  TCheckingScope& operator=(const TCheckingScope&) = delete;

 private:
  TfrmSpellViewer& Viewer_;
};

// The window goes out of sight as soon as the check has run to its end, while the spelling dialog still
// has the keyboard: the dialog and the closing message are then the last of the library's windows to go,
// and the window manager hands the keyboard back to the program the user worked in. Were the window to
// go after them, the manager would first hand the keyboard to it and then lose it with it.
class THiddenAtCompletion {
 public:
  THiddenAtCompletion(TWPKitVerbaSpell& spell, TfrmSpellViewer& viewer)
      : Spell_(spell), Previous_(spell.OnCompleteCheck) {
    Spell_.OnCompleteCheck = [this, &viewer](TObject* sender) {
      if (Previous_) Previous_(sender);
      viewer.Hide();
    };
  }
  ~THiddenAtCompletion() { Spell_.OnCompleteCheck = std::move(Previous_); }
  THiddenAtCompletion(const THiddenAtCompletion&) = delete;
  THiddenAtCompletion& operator=(const THiddenAtCompletion&) = delete;

 private:
  TWPKitVerbaSpell& Spell_;
  TNotifyEvent Previous_;
};

}  // namespace

TViewerCheck::TViewerCheck(std::string_view options)
    : Viewer_(std::make_unique<TfrmSpellViewer>(nullptr)), Data_(DataSpell()) {
  const TViewerOptions o = ReadViewerOptions(options);
  Data_.RestoreOwnSettings();
  ApplyPlacement(*Viewer_, o.Placement);
  Data_.WPVerbaSpell->EndMessage = o.Silent ? TSpellEndMessage::emNever : TSpellEndMessage::emExceptCancel;
  SetLibraryIniOption(o.IniFile);
  LoadIniOptions(Data_);
}

TViewerCheck::~TViewerCheck() {
  Viewer_.reset();
  LetCheckDialogGo();
}

void TViewerCheck::LoadPlainText(const std::string& text) {
  TScopedValue<std::string> plain(Editor().Document().TextLoadFormat, PlainTextFormat);
  Editor().SetAsString(text);
}

// A rich edit writes the mark that ends its last paragraph into the rich text of a selection that
// reaches the end, while the plain text beside it has no line break there: pasted, such a text
// gains a paragraph its source does not show. The line breaks the pasted text has at its end beyond
// those of the plain text offered with it are left out when the text goes back.
void TViewerCheck::PasteFromClipboard() {
  RichText_ = Clipboard().HasFormat(TClipboard::RegisterFormat(RichTextClipboardFormat));
  const std::optional<std::string> offered =
      Clipboard().HasText() ? std::optional(FixLineBreaks(Clipboard().AsText())) : std::nullopt;
  Editor().PasteFromClipboard();
  const std::size_t pasted = TrailingLineBreaks(PlainText());
  const std::size_t kept = offered ? TrailingLineBreaks(*offered) : pasted;
  SurplusLineBreaks_ = pasted > kept ? pasted - kept : 0;
}

void TViewerCheck::CopyToClipboard() {
  if (!RichText_) {
    std::string text = PlainText();
    for (std::size_t k = 0; k < SurplusLineBreaks_ && text.ends_with(LineBreak); ++k)
      text.resize(text.size() - LineBreak.size());
    Clipboard().SetAsText(text);
    return;
  }
  // A paragraph break counts as one character of the selection.
  Editor().SelectAll();
  if (SurplusLineBreaks_ > 0) {
    const int length = Editor().GetSelLength() - static_cast<int>(SurplusLineBreaks_);
    Editor().SetSelStart(0);
    Editor().SetSelLength(std::max(length, 0));
  }
  Editor().CopyToClipboard();
}

bool TViewerCheck::Check() {
  TWPKitVerbaSpell& spell = *Data_.WPVerbaSpell;
  RequireMainDictionary(spell);
  Viewer_->Show();
  const TLiveControlScope bound(spell, Editor());
  const TCheckingScope checking(*Viewer_);
  const THiddenAtCompletion hidden(spell, *Viewer_);
  spell.CheckEditor(&Editor(), TWPKitVerbaSpell::cmWholeText);
  return spell.CheckCancelled;
}

std::string TViewerCheck::PlainText() {
  return FixLineBreaks(GetPlainText(Editor().Document()));
}
