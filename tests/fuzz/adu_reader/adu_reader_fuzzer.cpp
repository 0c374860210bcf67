// User dictionaries arrive as files other programs wrote: whatever follows the banner, loading,
// look-ups, listing, changes and the save with its merge must stay inside the pool and end.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "base/file_system.h"
#include "spell/custom_dictionary.h"
#include "tests/support/temp_folder.h"

namespace {

std::string TempName(const char* suffix) {
  return ProcessTempFolder().File(std::string("input") + suffix);
}

// The identifying start of every user dictionary file, taken from one the dictionary writes.
const std::string& Banner() {
  static const std::string banner = [] {
    const std::string name = TempName("-empty.adu");
    TCustomDictionary empty;
    empty.SaveToFile(name);
    std::ifstream in(name, std::ios::binary);
    std::string bytes(121, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    RemoveFile(name);
    return bytes;
  }();
  return banner;
}

void Write(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Exercise(TCustomDictionary& dictionary, std::string_view input) {
  std::string replacement;
  for (const char* word : {"a", "teh", "word", "Word", "x0"}) {
    dictionary.HasIgnore(word);
    dictionary.HasExclude(word);
    dictionary.FindAutoCorrect(word, replacement);
  }
  for (int i = 0; i <= dictionary.IgnoreCount(); ++i) dictionary.IgnoreWord(i);
  for (int i = 0; i <= dictionary.ExcludeCount(); ++i) dictionary.ExcludeWord(i);
  std::string word;
  for (int i = 0; i <= dictionary.AutoCorrectCount(); ++i) dictionary.AutoCorrectPair(i, replacement, word);
  const std::string_view some = input.substr(0, std::min<std::size_t>(input.size(), 12));
  dictionary.AddIgnore(some);
  dictionary.AddAutoCorrect("teh", some);
  dictionary.RemoveExclude("word");
  dictionary.HasIgnore(some);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string name = TempName(".adu");
  Write(name, Banner() + std::string(input));
  {
    TCustomDictionary dictionary;
    dictionary.SetFilename(name);
    Exercise(dictionary, input);
    // The file changes under the dictionary, so the save merges with it.
    Write(name, Banner() + std::string(input.substr(input.size() / 2)));
    dictionary.Save();
  }
  TCustomDictionary again;
  again.SetFilename(name);
  Exercise(again, input);
  again.SetLoaded(false);
  RemoveFile(name);
  return 0;
}
