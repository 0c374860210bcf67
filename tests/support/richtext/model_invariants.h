#pragma once

#include <string>

class TWPRTFText;

// Checks what every operation of the document model must leave behind: paragraphs and lines linked
// both ways in every chain, lengths within capacity and within the line limit, terminated text,
// attribute buffers matching the memory format, the cursor and selection inside the live chain of
// the edited layer, the saved body cursor inside the body, object tags resolving to records of the
// layer, unique object ids, paragraph numbers right (which brings stale numbers up to date), table
// rows whose cell flags agree with their neighbours, cell shares within the row, and a marked-cell
// count that matches the marked flags.
// The answer is empty when all hold, else the first fault found.
std::string CheckModelInvariants(TWPRTFText& doc);
