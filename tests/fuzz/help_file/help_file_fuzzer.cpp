// Help files lie beside the programs where anyone may replace them: any bytes must either load or be
// refused with the help file's own error, and a loaded file must answer every context number with a
// page it has.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  THelpFile help;
  try {
    help.LoadFromText(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const EHelpFileError&) {
    return 0;
  }
  const std::size_t count = help.Topics().size();
  if (count == 0 || count > THelpFile::MaxTopics || help.ContentsIndex() >= count) std::abort();
  for (const THelpTopic& topic : help.Topics()) {
    if (topic.Title.empty()) std::abort();
    for (int context : topic.Contexts)
      if (context <= 0 || help.IndexOfContext(context) >= count) std::abort();
  }
  if (help.IndexOfContext(0) != help.ContentsIndex()) std::abort();
  return 0;
}
