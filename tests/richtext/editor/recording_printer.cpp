#include "tests/richtext/editor/recording_printer.h"

#include <cstdio>

void TRecordingPrinter::SetPrinter(const TWPPrinterSettings& settings) {
  Mode = settings.Mode;
  char entry[96];
  std::snprintf(entry, sizeof entry, "printer fields=%#x size=%d %dx%d orientation=%d", Mode.Fields,
                Mode.PaperSize, Mode.PaperWidth, Mode.PaperLength, Mode.Orientation);
  Write(entry);
}

bool TRecordingPrinter::Aborted() {
  if (AbortAfterPages == 0 || PagesBegun < AbortAfterPages) return false;
  // The user's abort ends the document on the printer's side.
  IsPrinting = false;
  return true;
}

void TRecordingPrinter::BeginDoc() {
  if (BeginFails) throw EWPPrinter("no paper");
  IsPrinting = true;
  Write("begin");
}

void TRecordingPrinter::EndDoc() {
  IsPrinting = false;
  Write("end");
}

void TRecordingPrinter::Abort() {
  IsPrinting = false;
  Write("abort");
}
