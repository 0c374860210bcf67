#include "tests/richtext/editing/reference_text_model.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kNotPlainText = afsProtected | afsHidden | afsIsInsertpoint | afsAutomatic |
                                        afsIsObject | afsIsFootnote | afsDBCSOne | afsDBCSTwo;
constexpr std::uint32_t kNotPlainParagraph =
    parProtected | parInTable | parHidden | parMergeStart | parMergeEnd;

// The document's absolute position of a place: each paragraph end counts one.
int Offset(const TWPRTFTextInput& doc, const TTextPosition& p) {
  int offset = 0;
  for (const TParagraph* par = doc.FirstPar; par != nullptr && par != p.Par; par = par->Next)
    offset += ParagraphLength(par) + 1;
  if (p.Par != nullptr)
    for (const TLine* line = p.Par->FirstLine; line != nullptr && line != p.Line; line = line->Next)
      offset += line->Length;
  return offset + p.Pos;
}

}  // namespace

bool TReferenceText::Predicts(const TWPRTFTextInput& doc) {
  if (doc.FirstObject() != nullptr) return false;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    if (par->Flags & kNotPlainParagraph) return false;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      if (line->Attrs && std::any_of(line->Attrs.get(), line->Attrs.get() + line->Length,
                                     [](const TAttr& a) { return (a.Style & kNotPlainText) != 0; }))
        return false;
  }
  return (doc.CurrentAttr.Style & kNotPlainText) == 0;
}

void TReferenceText::Take(const TWPRTFTextInput& doc) {
  Text_.clear();
  Marks_.clear();
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    if (par != doc.FirstPar) Text_ += kParagraphEnd;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      Text_.append(line->Text.get(), line->Length);
    Marks_.push_back({(par->Flags & parPageBreak) != 0, TWPRTFTextInput::IsNumbered(*par)});
  }
  Follow(doc);
}

void TReferenceText::Follow(const TWPRTFTextInput& doc) {
  Cursor_ = Offset(doc, doc.Cursor);
  ClearSelection();
  if (doc.HasSelection()) {
    Anchor_ = Offset(doc, doc.SelAnchor);
    End_ = Offset(doc, doc.SelEnd);
  }
}

int TReferenceText::ParagraphOf(int offset) const {
  return static_cast<int>(std::count(Text_.begin(), Text_.begin() + offset, kParagraphEnd));
}

int TReferenceText::ParagraphStart(int paragraph) const {
  int offset = 0;
  for (int p = 0; p < paragraph; ++p) offset = static_cast<int>(Text_.find(kParagraphEnd, offset)) + 1;
  return offset;
}

int TReferenceText::ParagraphEnd(int paragraph) const {
  const std::size_t end = Text_.find(kParagraphEnd, ParagraphStart(paragraph));
  return end == std::string::npos ? static_cast<int>(Text_.size()) : static_cast<int>(end);
}

void TReferenceText::Keys(std::string_view keys) {
  for (const char c : keys) {
    if (c == 0) break;
    switch (c) {
      case TWPRTFTextInput::kBackspace:
        Backspace();
        break;
      case TWPRTFTextInput::kDelete:
        Delete();
        break;
      case TWPRTFTextInput::kFormFeed:
        PageBreak();
        break;
      case TWPRTFTextInput::kEnter:
        Enter(false);
        break;
      default:
        Type(c);
        break;
    }
  }
}

void TReferenceText::DeleteSelection() {
  if (HasSelection()) Erase(std::min(Anchor_, End_), std::max(Anchor_, End_));
}

void TReferenceText::Type(char c) {
  DeleteSelection();
  Text_.insert(Text_.begin() + Cursor_, c);
  ++Cursor_;
}

void TReferenceText::Backspace() {
  if (HasSelection()) {
    DeleteSelection();
    return;
  }
  const int p = ParagraphOf(Cursor_);
  if (Cursor_ > ParagraphStart(p)) {
    --Cursor_;
    Text_.erase(Cursor_, 1);
  } else if (ParagraphEmpty(p) && Marks_[p].Numbered && (p == 0 || !ParagraphEmpty(p - 1))) {
    // An empty numbered paragraph first loses its number.
    Marks_[p].Numbered = false;
  } else if (p == 0) {
    Marks_[p].PageBreak = false;
  } else {
    Cursor_ = ParagraphEnd(p - 1);
    JoinWithNext(p - 1);
  }
}

void TReferenceText::Delete() {
  if (HasSelection()) {
    DeleteSelection();
    return;
  }
  const int p = ParagraphOf(Cursor_);
  if (Cursor_ < ParagraphEnd(p)) {
    Text_.erase(Cursor_, 1);
  } else if (p + 1 < static_cast<int>(Marks_.size())) {
    JoinWithNext(p);
  } else if (Text_.empty()) {
    // The document's only, empty paragraph goes back to a plain one.
    Marks_[0] = {};
  }
}

void TReferenceText::Enter(bool pageBreak) {
  DeleteSelection();
  const int p = ParagraphOf(Cursor_);
  Text_.insert(Text_.begin() + Cursor_, kParagraphEnd);
  if (Cursor_ == 0) {
    // At the very start of the document an empty plain paragraph opens before the first, which
    // keeps its own numbering and takes the page break.
    Marks_[0].PageBreak = Marks_[0].PageBreak || pageBreak;
    Marks_.insert(Marks_.begin(), {false, false});
  } else {
    Marks_.insert(Marks_.begin() + p + 1, {pageBreak, Marks_[p].Numbered});
  }
  ++Cursor_;
}

void TReferenceText::PageBreak() {
  const int p = ParagraphOf(Cursor_);
  // A page break needs text before it: a blank at the start of the document or of a page.
  if (Cursor_ == ParagraphStart(p) && (p == 0 || Marks_[p].PageBreak)) Type(' ');
  Enter(true);
}

void TReferenceText::Erase(int from, int to) {
  const int first = ParagraphOf(from);
  const int last = ParagraphOf(to);
  // Whole paragraphs from one start to another: what stays shows the later paragraph's format.
  if (last > first && from == ParagraphStart(first) && to == ParagraphStart(last))
    Marks_[first].Numbered = Marks_[last].Numbered;
  Marks_.erase(Marks_.begin() + first + 1, Marks_.begin() + last + 1);
  Text_.erase(from, to - from);
  Cursor_ = from;
  ClearSelection();
}

void TReferenceText::JoinWithNext(int paragraph) {
  // An empty paragraph between two others goes as a whole; an empty first paragraph stays the
  // first but takes the next one's format (its page break is no format); otherwise the next one's
  // text joins it.
  if (ParagraphEmpty(paragraph) && paragraph == 0) Marks_[0].Numbered = Marks_[1].Numbered;
  const bool goesWhole = paragraph > 0 && ParagraphEmpty(paragraph);
  Marks_.erase(Marks_.begin() + paragraph + (goesWhole ? 0 : 1));
  Text_.erase(ParagraphEnd(paragraph), 1);
}

void TReferenceText::SelectRange(int start, int length) {
  ClearSelection();
  if (length <= 0) return;
  const int size = static_cast<int>(Text_.size());
  start = std::clamp(start, 0, size);
  Anchor_ = start;
  End_ = std::min(size, start + length);
  Cursor_ = End_;
}

bool TReferenceText::Move(int code, bool extend) {
  if (extend) return false;
  const int size = static_cast<int>(Text_.size());
  switch (code) {
    case TWPRTFTextInput::mcLeft:
      Cursor_ = std::max(0, Cursor_ - 1);
      break;
    case TWPRTFTextInput::mcRight:
      Cursor_ = std::min(size, Cursor_ + 1);
      break;
    case TWPRTFTextInput::mcDocumentStart:
      Cursor_ = 0;
      break;
    case TWPRTFTextInput::mcDocumentEnd:
      Cursor_ = size;
      break;
    case TWPRTFTextInput::mcSelectionEnd:
    case TWPRTFTextInput::mcSelectionStart:
      if (!HasSelection()) return true;
      Cursor_ = code == TWPRTFTextInput::mcSelectionEnd ? std::max(Anchor_, End_) : std::min(Anchor_, End_);
      break;
    default:
      return false;
  }
  ClearSelection();
  return true;
}

std::string TReferenceText::Difference(const TWPRTFTextInput& doc) const {
  TReferenceText actual;
  actual.Take(doc);
  if (actual.Text_ == Text_ && actual.Marks_ == Marks_ && actual.Cursor_ == Cursor_ &&
      actual.Anchor_ == Anchor_ && actual.End_ == End_)
    return "";
  return "plain text " + actual.Render() + " instead of " + Render();
}

std::string TReferenceText::Render() const {
  std::string out;
  const auto marks = [&](int paragraph) {
    if (Marks_[paragraph].PageBreak) out += "<pb>";
    if (Marks_[paragraph].Numbered) out += "<num>";
  };
  marks(0);
  for (int i = 0, paragraph = 0; i <= static_cast<int>(Text_.size()); ++i) {
    if (i == Anchor_) out += '[';
    if (i == End_) out += ']';
    if (i == Cursor_) out += '^';
    if (i == static_cast<int>(Text_.size())) break;
    const char c = Text_[i];
    if (c == kParagraphEnd) {
      out += '/';
      marks(++paragraph);
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}
