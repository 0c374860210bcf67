#pragma once

class TWPRTFText;

// A letter-sized document of three pages, "one", "two" and "three" (each after the first begins a
// page), with margins of an inch and the header and footer half an inch from the paper's edges;
// with `headerAndFooter`, the header "head" and the footer "foot" on every page. Not laid out yet.
void BuildThreePageDocument(TWPRTFText& doc, bool headerAndFooter);
