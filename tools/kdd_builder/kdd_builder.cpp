// kdd_builder: compiles Debian's lexical database (wordnet-base) into a definitions database.
//
//   kdd_builder [--words WORDLIST] WORDNET_FOLDER OUTPUT
//
// WORDLIST, a plain word list one word a line, tells which adjectives compare with -er and -est and
// which nouns in -man have -men plurals. Records that exceed a limit of the format are cut to fit and
// counted in the summary printed at the end.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/safe_save.h"
#include "reference/wl_database_writer.h"
#include "tools/kdd_builder/word_form_lists.h"
#include "tools/kdd_builder/wordnet_source.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: kdd_builder [--words WORDLIST] WORDNET_FOLDER OUTPUT\n");
  return 2;
}

// The bytes of the source files the database is made from, to set its size against.
std::uintmax_t SourceSize(const std::string& folder) {
  std::uintmax_t size = 0;
  for (const char* name : TWordNetSource::kFileNames) {
    size += std::filesystem::file_size(folder + "/data." + name);
    size += std::filesystem::file_size(folder + "/index." + name);
  }
  for (const char* name : {"noun.exc", "verb.exc", "adj.exc"})
    size += std::filesystem::file_size(folder + "/" + name);
  return size;
}

}  // namespace

int main(int argc, char** argv) {
  std::string words, folder, output;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--words" && i + 1 < argc) {
      words = argv[++i];
    } else if (folder.empty()) {
      folder = arg;
    } else if (output.empty()) {
      output = arg;
    } else {
      return Usage();
    }
  }
  if (output.empty()) return Usage();
  try {
    TWLDatabaseWriter writer;
    TWordNetSource source;
    source.Read(folder, writer);
    TWordFormLists forms;
    forms.ReadExceptions(folder);
    if (!words.empty()) forms.ReadWordList(words);
    writer.Lists = forms.Build(source.Lemmas[0], source.Lemmas[1], source.Lemmas[2]);
    TSafeSaveStream stream(output);
    writer.Write(stream);
    stream.Commit();
    const TWLWriterReport& r = writer.Report;
    std::printf(
        "%s: %lld bytes from %llu bytes of lexical data\n"
        "  %d synsets, %d pointers (%d domain pointers left out), %d malformed source lines\n"
        "  %d index words in %d blocks (largest %d words)\n"
        "  capped to fit the format: %d synset records (%d pointers cut), %d glosses, %d index words\n"
        "  word forms: %d -men plurals added, %d adjectives compared with -er\n",
        output.c_str(), static_cast<long long>(r.Size), static_cast<unsigned long long>(SourceSize(folder)),
        r.Synsets, r.Pointers, source.LeftOutPointers, source.MalformedLines, r.IndexWords, r.Blocks,
        r.LargestBlock, r.CappedRecords, r.DroppedPointers, r.CappedGlosses, r.CappedIndexWords,
        forms.AddedMenPlurals, forms.ComparableAdjectives);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kdd_builder: %s\n", e.what());
    return 1;
  }
}
