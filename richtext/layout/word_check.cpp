#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/word_delimiters.h"

namespace {

// Prefixes after which a word runs on as a web address.
struct TWebPrefix {
  std::string_view Word;
  char Separator;
};
constexpr TWebPrefix kWebPrefixes[] = {{"www", '.'}, {"http", ':'}, {"ftp", ':'}, {"mailto", ':'}};

bool IsDelimiter(char c) {
  return WordDelimiters[static_cast<unsigned char>(c)];
}

// The word being collected: its characters and, for each, where it stands, so a word that runs on
// into the next line marks its characters in the lines they are in.
class TWordBuffer {
 public:
  struct TSlot {
    TLine* Line;
    int Index;
  };

  bool Empty() const { return Text_.empty(); }
  void Start() {
    Text_.clear();
    Slots_.clear();
    AtSign_ = false;
    WebPrefix_ = false;
    NeedsCheck_ = false;
  }
  // Whether `c` ends the word collected so far.
  bool EndsWord(char c) {
    for (const TWebPrefix& prefix : kWebPrefixes)
      if (Text_ == prefix.Word && c == prefix.Separator) WebPrefix_ = true;
    if (c == 0) return true;
    if (!IsDelimiter(c)) return false;
    if (c == '.' && AtSign_) return false;
    return !(WebPrefix_ && (c == '.' || c == '/' || c == ':'));
  }
  void Add(TLine* line, int index) {
    const char c = line->Text[index];
    if (c == '@') AtSign_ = true;
    if (!(line->Attrs[index].Style & afsWasChecked)) NeedsCheck_ = true;
    // Characters past the longest word are not asked about; the word goes on.
    if (static_cast<int>(Text_.size()) >= TWPRTFTextPaint::kMaxCheckedWord) return;
    Text_ += c;
    Slots_.push_back({line, index});
  }

  // Drops trailing and then leading delimiters (keeping one character), then trailing hidden ones.
  void Trim() {
    while (Text_.size() > 1 && IsDelimiter(Text_.back())) Pop();
    std::size_t lead = 0;
    while (Text_.size() - lead > 1 && IsDelimiter(Text_[lead])) ++lead;
    Text_.erase(0, lead);
    Slots_.erase(Slots_.begin(), Slots_.begin() + static_cast<std::ptrdiff_t>(lead));
    while (!Text_.empty() && (Attr(Text_.size() - 1).Style & afsHidden)) Pop();
  }

  const std::string& Text() const { return Text_; }
  const std::vector<TSlot>& Slots() const { return Slots_; }
  TAttr& Attr(std::size_t n) const { return Slots_[n].Line->Attrs[Slots_[n].Index]; }
  bool NeedsCheck() const { return NeedsCheck_; }
  bool LooksLikeAddress() const {
    return WebPrefix_ || AtSign_ || (!Slots_.empty() && (Attr(0).Style & afsHyperLink));
  }

 private:
  void Pop() {
    Text_.pop_back();
    Slots_.pop_back();
  }

  std::string Text_;
  std::vector<TSlot> Slots_;
  bool AtSign_ = false;
  bool WebPrefix_ = false;
  bool NeedsCheck_ = false;
};

// The checker of one paragraph; its members are the steps of the check.
class TParagraphWordCheck {
 public:
  TParagraphWordCheck(TWPRTFTextPaint& layer, TParagraph* par, bool withCursor)
      : Layer_(layer), Par_(par), WithCursor_(withCursor) {}

  bool Run() {
    Word_.Start();
    for (TLine* line = Par_->FirstLine; line != nullptr; line = line->Next) {
      if (!line->Attrs) continue;
      for (int i = 0; i < line->Length; ++i) Take(line, i);
    }
    if (!Word_.Empty()) CheckWord();
    return MarksChanged_;
  }

 private:
  void Take(TLine* line, int index) {
    const char c = line->Text[index];
    // A double-byte letter is no letter of the languages checked, whatever its bytes would be as
    // single ones: it ends a word and belongs to none.
    const bool doubleByte = (line->Attrs[index].Style & (afsDBCSOne | afsDBCSTwo)) != 0;
    if (!Word_.Empty() && (doubleByte || Word_.EndsWord(c))) {
      CheckWord();
      Word_.Start();
    }
    if (doubleByte || (Word_.Empty() && IsDelimiter(c))) return;
    Word_.Add(line, index);
  }

  // Whether the cursor stands on a character of the word or right after its last one.
  bool CursorInWord() const {
    const TTextPosition& cursor = Layer_.Cursor;
    if (cursor.Par != Par_) return false;
    for (const TWordBuffer::TSlot& slot : Word_.Slots())
      if (slot.Line == cursor.Line && (slot.Index == cursor.Pos || slot.Index + 1 == cursor.Pos)) return true;
    return false;
  }

  void CheckWord() {
    // The word being typed stays unjudged in every check, also the line breaker's, which runs
    // without the cursor after each typed character.
    const bool cursorInWord = CursorInWord();
    if (!Word_.NeedsCheck() && !(WithCursor_ && cursorInWord)) return;
    Word_.Trim();
    if (Word_.Empty()) return;
    TLexivetResult result = TWPRTFTextPaint::kLexivetLeave;
    TLexivetHyphen hyphens{};
    bool markChecked = true;
    if (Layer_.WordInProgress && cursorInWord) {
      // The word is still being typed: never shown misspelled, checked once the caret leaves it.
      Layer_.RecheckPending = true;
      Word_.Attr(0).Style &= ~afsWasChecked;
      result = 0;
      markChecked = false;
    } else if (Word_.LooksLikeAddress()) {
      result = 0;
    } else {
      Layer_.OnLexivetWord(Layer_.EditorControl, Word_.Text(), result, hyphens);
    }
    if (result & TWPRTFTextPaint::kLexivetLeave) return;
    Mark(result, hyphens, markChecked);
  }

  void Mark(TLexivetResult result, const TLexivetHyphen& hyphens, bool markChecked) {
    const int length = static_cast<int>(Word_.Slots().size());
    for (int i = 0; i < length; ++i) {
      TAttr& attr = Word_.Attr(static_cast<std::size_t>(i));
      const WrtStyle before = attr.Style;
      if (markChecked) attr.Style |= afsWasChecked;
      attr.Style &= ~(afsHyphen | afsMisSpelled);
      if (result & TWPRTFTextPaint::kLexivetMisspelled) attr.Style |= afsMisSpelled;
      if ((before ^ attr.Style) & afsMisSpelled) MarksChanged_ = true;
    }
    if (!(result & TWPRTFTextPaint::kLexivetHyphens)) return;
    // The handler's positions are outside input: only indexes inside the word (and not its first
    // character) mark anything.
    for (const std::uint8_t index : hyphens)
      if (index > 0 && index < length) Word_.Attr(index).Style |= afsHyphen;
  }

  TWPRTFTextPaint& Layer_;
  TParagraph* Par_;
  bool WithCursor_;
  TWordBuffer Word_;
  bool MarksChanged_ = false;
};

}  // namespace

bool TWPRTFTextPaint::CheckParagraphWords(TParagraph* par, bool withCursor) {
  if (WordCheckDisabled || NoCanvas() || par == nullptr || par->FirstLine == nullptr ||
      !par->FirstLine->Attrs)
    return false;
  if (!OnLexivetWord) return false;
  return TParagraphWordCheck(*this, par, withCursor).Run();
}

void TWPRTFTextPaint::RecheckCursorWord(bool reset) {
  TLine* line = Cursor.Line;
  if (reset && line != nullptr && line->Attrs) {
    const int first = std::max(0, Cursor.Pos - 1);
    for (int i = first; i < std::min<int>(first + 2, line->Length); ++i)
      line->Attrs[i].Style &= ~afsWasChecked;
    RecheckPending = true;
  }
  if (!RecheckPending || RecheckSuppressed) return;
  WordInProgress = false;
  if (CheckParagraphWords(Cursor.Par, true)) {
    if (HideCaretHook) HideCaretHook();
    for (TLine* l = Cursor.Par->FirstLine; l != nullptr; l = l->Next) PaintLine(Cursor.Par, l);
  }
  RecheckPending = false;
}
