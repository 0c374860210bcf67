#include "common/control_parser.h"

bool TControlParser::ReadRun(const std::array<bool, 256>& Marked, std::string& Run) {
  for (;;) {
    if (!MoveNext()) return false;
    const char c = CurrentChar();
    if (!Marked[static_cast<std::uint8_t>(c)]) return true;
    Run += c;
  }
}
