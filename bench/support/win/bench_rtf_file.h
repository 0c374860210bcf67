#pragma once

#include <string>

// The benchmark document (bench_document.h) built on the screen's fonts and saved as an RTF file
// named `fileName` in the temporary folder; answers its path. The Wine timing programs open it as
// a user opens a file.
std::string WriteBenchRtf(const std::string& prose, const std::string& fileName);
