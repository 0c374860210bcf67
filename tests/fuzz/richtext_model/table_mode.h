#pragma once

class FuzzedDataProvider;

// Documents built from random descriptions, as readers of outside files describe them (table rows of
// up to 300 cells with any widths and indents, long texts, objects), then cell operations, copies
// between two documents, typing and undo and redo around them; aborts when an invariant breaks.
void RunTableMode(FuzzedDataProvider& data);
