#pragma once

class TWPRTFText;

// The Replace All benchmarks' document: 4,000 paragraphs of 255 characters (about 1 MB), each
// holding kFound five times, 20,000 matches in all; not laid out yet.
constexpr int kReplaceParagraphs = 4000;
constexpr char kReplaceFound[] = "whale";
constexpr char kReplaceWith[] = "leviathan";
void BuildReplaceDocument(TWPRTFText& doc);
