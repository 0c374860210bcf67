#pragma once

#include <string>
#include <vector>

// A landscape document as another program writes it: letter paper lying (`\paperw15840\paperh12240
// \landscape`), an inch of margin all round, the footer "Page", and 120 paragraphs of two lines
// each, "Line 1a" and "Line 1b" up to "Line 120b".
std::string LandscapeRtf();
// The document's lines in text order.
std::vector<std::string> LandscapeLines();
