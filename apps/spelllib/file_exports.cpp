// The function that checks a text file.
#include "apps/spelllib/check_text.h"
#include "apps/spelllib/check_text_file.h"
#include "apps/spelllib/export_guard.h"
#include "apps/spelllib/lexivet.h"

std::int32_t __stdcall LexivetFile(const char* sOptions, const char* sFilename) {
  return GuardedExport(CheckFailed, [&] { return CheckTextFile(OptionsOf(sOptions), sFilename); });
}
