// The undo history held for an edit that may be taken back whole.
#include "richtext/model/wprtf_text.h"

void TWPRTFText::MarkUndoHistory() {
  ReleaseUndoHistory();
  TUndoHistoryMark& mark = HistoryMark_.emplace();
  mark.UndoFound = UndoSteps_.size();
  mark.RedoFound = RedoSteps_.size();
  mark.HeadKind = GetUndoKind(*this);
  mark.HeadParagraphSteps = UndoSteps_.empty() ? 0 : UndoSteps_.back()->ParagraphSteps.size();
  mark.Group = UndoGroup;
}

void TWPRTFText::ReleaseUndoHistory() {
  if (!HistoryMark_) return;
  HistoryMark_.reset();
  BoundUndoSnapshots();
  BoundRedoSnapshots();
}

void TWPRTFText::RollBackUndoHistory() {
  if (!HistoryMark_) return;
  TUndoHistoryMark mark = std::move(*HistoryMark_);
  HistoryMark_.reset();
  const TWPUndoKind before = GetUndoKind(*this);
  if (mark.Lost) {
    // Steps recorded after a clear fit the text the edit left, not the one taken back to.
    UndoSteps_.clear();
    RedoSteps_.clear();
    UndoGroup = 0;
  } else {
    UndoSteps_.resize(mark.UndoFound);
    for (auto step = mark.TakenUndo.rbegin(); step != mark.TakenUndo.rend(); ++step)
      UndoSteps_.push_back(std::move(*step));
    RedoSteps_.resize(mark.RedoFound);
    for (auto redo = mark.TakenRedo.rbegin(); redo != mark.TakenRedo.rend(); ++redo)
      RedoSteps_.push_back(std::move(*redo));
    if (!UndoSteps_.empty()) {
      UndoSteps_.back()->ReportedKind = mark.HeadKind;
      UndoSteps_.back()->ParagraphSteps.resize(mark.HeadParagraphSteps);
    }
    UndoGroup = mark.Group;
  }
  ReportUndoKind(before);
}

void TWPRTFText::DropUndoStep(std::unique_ptr<TUndoRec> step) {
  if (!HistoryMark_ || HistoryMark_->Lost || UndoSteps_.size() >= HistoryMark_->UndoFound) return;
  --HistoryMark_->UndoFound;
  HistoryMark_->TakenUndo.push_back(std::move(step));
}

void TWPRTFText::DropRedoStep(std::unique_ptr<TRedoRec> redo) {
  if (!HistoryMark_ || HistoryMark_->Lost || RedoSteps_.size() >= HistoryMark_->RedoFound) return;
  --HistoryMark_->RedoFound;
  HistoryMark_->TakenRedo.push_back(std::move(redo));
}
