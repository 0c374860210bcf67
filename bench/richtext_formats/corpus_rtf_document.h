#pragma once

#include <filesystem>
#include <string>

// The RTF document the format benches read: the corpus's first megabyte as paragraphs, every tenth
// a list item, every twenty-fifth followed by a table row of its first words, and runs of bold,
// italic and coloured words in the rest. Throws when the folder lacks the corpus.
std::string CorpusRtfDocument(const std::filesystem::path& corpusFolder);

// `copies` of the document's body back to back in one outer group, so a reader reads them all.
std::string CorpusRtfCopies(const std::string& document, int copies);
