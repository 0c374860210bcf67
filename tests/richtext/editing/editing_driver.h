#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

// Random editing on the editing layer for the random test and the fuzz target alike: a random
// document, then random keys, moves, clicks, selections, deletions, zoom changes, undo and redo, and
// in some runs selections (marked table cells among them) dragged and dropped within the text,
// with the checks below after every step. The bytes choose everything; running out of bytes ends
// the run. Half the runs record undo in the streaming mode, whose snapshots go through the real RTF
// writer and reader; only they hold objects (a picture to start with, pictures inserted and object
// records deleted as steps), since only snapshots record objects.
//
// After every step: the model's invariants, the cursor and selection inside their lines, the layout
// the step left equal to a complete layout of a copy, and for plain-text documents without objects
// the text, cursor and selection agreeing with the reference text (reference_text_model.h). At the
// end, undoing every step (each change starting its undo group, as the control does) gives the
// starting document again (undo_comparison.h), tables with their rows and cells and objects
// included. The answer is empty, or what went wrong with the steps that led there.
std::string RunRandomEditing(std::span<const std::uint8_t> bytes);
