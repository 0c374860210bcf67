// Thesaurus files arrive as files: whatever they hold, loading and look-ups must stay inside the
// file's areas and end. Odd first bytes lay the input's lines out as a genuine thesaurus and then
// overwrite some of its bytes, so the fuzzer reaches deep into valid tries and master records; even
// first bytes follow the unread header with raw bytes from the name on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"
#include "base/file_stream.h"
#include "reference/thesaurus_file.h"
#include "reference/thesaurus_image.h"
#include "tests/support/temp_folder.h"

namespace {

namespace TF = ThesaurusFormat;

const std::string& FileName() {
  static const std::string name = ProcessTempFolder().File("input.adt");
  return name;
}

// Lines up to the first zero byte become words; word i heads master i, whose list (i mod 4) + 1
// holds it and the next three words, and word i means master i with kind i mod 5.
std::string CompiledAndPatched(std::string_view input, std::vector<std::string>& words) {
  const std::size_t end = std::min(input.find('\0'), input.size());
  std::string_view lines = input.substr(0, end);
  while (!lines.empty() && words.size() < 64) {
    const std::size_t cut = std::min(lines.find('\n'), lines.size());
    const std::string_view word = lines.substr(0, cut);
    if (!word.empty() && word.size() <= TF::MaxWordLength) words.emplace_back(word);
    lines.remove_prefix(std::min(cut + 1, lines.size()));
  }
  TThesaurusModel model;
  for (std::size_t i = 0; i < words.size(); ++i) {
    TThesaurusModel::TMaster master;
    master.HeadWord = words[i];
    for (std::size_t k = i; k < std::min(i + 4, words.size()); ++k) master.Lists[i % 4].push_back(words[k]);
    model.Masters.push_back(master);
    model.Words[words[i]].push_back(static_cast<std::uint16_t>(i * TF::KindCount + i % TF::KindCount));
  }
  std::string file;
  try {
    file = std::string(TThesaurusImage(model).View());
  } catch (const Exception&) {
    return {};
  }
  // The rest is patches of three bytes: an offset from the end of the header and a new byte.
  std::string_view patches = input.substr(std::min(end + 1, input.size()));
  for (; patches.size() >= 3; patches.remove_prefix(3)) {
    const std::size_t at =
        TF::HeaderSize + (static_cast<std::uint8_t>(patches[0]) | static_cast<std::uint8_t>(patches[1]) << 8);
    if (at < file.size()) file[at] = patches[2];
  }
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> words;
  const std::string file = (data[0] & 1) ? CompiledAndPatched(input, words)
                                         : std::string(TF::HeaderSize, '\0') + std::string(input);
  {
    TFileStream stream(FileName(), TFileMode::fmCreate);
    stream.WriteString(file);
    stream.Close();
  }
  words.insert(words.end(), {"", "a", "A", "happy", "HAPPY"});
  TThesaurusFile thesaurus;
  thesaurus.SetFileName(FileName());
  for (const auto& word : words) {
    try {
      thesaurus.Lookup(word);
    } catch (const EReadError&) {
      // A damaged file says so; anything else (a crash, a hang, another exception) is a fault.
    }
  }
  return 0;
}
