#pragma once

class TWPRTFText;
struct TParagraph;

// The wide-row benchmarks' document: a paragraph, one table row of `cells` cells ("c0", "c1"...)
// sharing the row's width, and a paragraph after it; not laid out yet. Answers the middle cell.
TParagraph* BuildWideRowDocument(TWPRTFText& doc, int cells);
