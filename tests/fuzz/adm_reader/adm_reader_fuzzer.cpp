// Main dictionaries arrive as files: whatever they hold, opening, look-ups, the letters that
// follow a prefix and the phonetic walk must stay inside the mapping and end. Odd first bytes
// compile the input's lines into a genuine dictionary and then overwrite some of its bytes, so the
// fuzzer reaches deep into valid tries; even first bytes follow the header with raw bytes from the
// title on.
#include <algorithm>
#include <bitset>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/string_list.h"
#include "spell/adm_builder.h"
#include "spell/adm_format.h"
#include "spell/main_dictionary.h"
#include "spell/phonetics_map.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr std::size_t kMaxWalks = 8;
// The work each phonetic walk may do for each byte of the input. A damaged file spends a walk's
// whole budget, and the library's, meant for a dictionary of 350,000 words, would make every such
// input take tens of milliseconds; bounded by the input's size, the walks still reach their ends.
constexpr std::uint64_t kWalkWorkPerInputByte = 16;

const std::string& FileName() {
  static const std::string name = ProcessTempFolder().File("input.adm");
  return name;
}

const TPhoneticsMap& Map() {
  static const TPhoneticsMap* const map = [] {
    static TPhoneticsMap m;
    m.BuildRules(TPhoneticsMap::LanguageEnglish);
    return &m;
  }();
  return *map;
}

std::vector<std::uint8_t> CompiledAndPatched(std::string_view input, std::vector<std::string>& words) {
  const std::size_t end = std::min(input.find('\0'), input.size());
  std::string_view list = input.substr(0, end);
  TAdmBuilder builder;
  while (!list.empty() && words.size() < 64) {
    const std::size_t cut = std::min(list.find('\n'), list.size());
    if (builder.AddWord(list.substr(0, cut))) words.emplace_back(list.substr(0, cut));
    list.remove_prefix(std::min(cut + 1, list.size()));
  }
  std::vector<std::uint8_t> file = builder.Build();
  // The rest is patches of three bytes: an offset from the end of the header and a new byte.
  std::string_view patches = input.substr(std::min(end + 1, input.size()));
  for (; patches.size() >= 3; patches.remove_prefix(3)) {
    const std::size_t at = adm::kHeaderSize + (static_cast<std::uint8_t>(patches[0]) |
                                               static_cast<std::uint8_t>(patches[1]) << 8);
    if (at < file.size()) file[at] = static_cast<std::uint8_t>(patches[2]);
  }
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string> words = {"a", "an", "the", "cat", "xylophone", "letter"};
  std::vector<std::uint8_t> file;
  if (data[0] & 1) {
    file = CompiledAndPatched(input, words);
  } else {
    file.assign(adm::kBanner.begin(), adm::kBanner.end());
    file.resize(adm::kHeaderSize);
    file.insert(file.end(), input.begin(), input.end());
  }
  {
    std::ofstream out(FileName(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }

  // One dictionary opens every input, as a program opens one file after another: a new one for each
  // would spend most of the input's time making its answer cache.
  static TMainDictionary dictionary;
  dictionary.WalkWorkBudget = kWalkWorkPerInputByte * size;
  dictionary.Open(FileName());
  // A refused file leaves the dictionary inactive, and every look-up then maps the file again only
  // to refuse it once more: one word tries each kind of look-up on it.
  if (!dictionary.FindWord(words.front()) && !dictionary.Active()) words.resize(1);
  std::bitset<256> next;
  for (const std::string& word : words) {
    dictionary.FindWord(word);
    // The look-ups of suggestions go on from the path of the word they are made for.
    dictionary.KeepPathOf(word);
    dictionary.FindWord(word + "s");
    // What may follow each prefix, as suggestions ask it.
    for (std::size_t length = 0; length <= word.size(); ++length)
      dictionary.AddNextChars(word.substr(0, length), next);
  }
  TStringList list;
  // Each walk may do its full work on a damaged file; a few of them keep one input quick.
  for (std::size_t i = 0; i < std::min<std::size_t>(words.size(), kMaxWalks); ++i)
    dictionary.AddPhoneticSuggestions(words[words.size() - 1 - i] + "e", Map(), list);
  TMainDictionary::TNode node;
  for (std::uint32_t number = 0; number < 64; ++number) dictionary.ReadNode(number, node);
  std::uint32_t offset = 0;
  std::uint32_t child = 0;
  while (offset < 256 && dictionary.ReadChildList(offset, child)) {
  }
  // Unmapped before the next input rewrites the file under the mapping.
  dictionary.SetActive(false);
  return 0;
}
