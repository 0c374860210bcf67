// adt_compiler: compiles a plain-text thesaurus into the thesaurus file the suite reads.
//
//   adt_compiler [--name TEXT] [--senses COUNTFILE]... [--exceptions FILE]... [--definitions DATAFILE]...
//                [--common LIST]... SOURCE OUTPUT
//
// SOURCE is a thesaurus in Debian's "word|count" form (UTF-8 or Windows-1252, as its first line
// says). Each --senses file lists how often the senses of words were found in a tagged text (the
// lexical database's sense counts); those counts decide which entries are kept first when the file
// format cannot hold them all. Each --exceptions file (the lexical database's lists of irregular
// forms) lets an inflected entry word take the count of its base form. Each --definitions file (a data
// file of the lexical database) adds the words of its definitions and examples, a larger sample of
// the language that weighs as much as the sense counts. Each --common file is a plain
// word list of the words in common use (a spelling dictionary of ordinary size): among the words the
// counts never saw, those it holds are kept first. The output is written safely: a failed
// run leaves an existing OUTPUT as it was.
#include <cstdio>
#include <string>
#include <vector>

#include "base/ansi_string.h"
#include "base/exception.h"
#include "base/file_stream.h"
#include "base/safe_save.h"
#include "reference/thesaurus_image.h"
#include "tools/adt_compiler/thesaurus_selection.h"

namespace {

constexpr const char* Usage =
    "usage: adt_compiler [--name TEXT] [--senses COUNTFILE]... [--exceptions FILE]... "
    "[--definitions DATAFILE]... [--common LIST]... SOURCE OUTPUT\n";

std::string ReadFile(const std::string& fileName) {
  TFileStream stream(fileName, TFileMode::fmOpenRead);
  return stream.ReadToEnd();
}

std::string Percent(std::size_t part, std::size_t whole) {
  return IntToStr(whole == 0 ? 100 : static_cast<std::int64_t>(part * 100 / whole)) + "%";
}

}  // namespace

int main(int argc, char** argv) {
  std::string name;
  std::vector<std::string> senseFiles;
  std::vector<std::string> exceptionFiles;
  std::vector<std::string> definitionFiles;
  std::vector<std::string> commonFiles;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--name" && i + 1 < argc) {
      name = argv[++i];
    } else if (arg == "--senses" && i + 1 < argc) {
      senseFiles.emplace_back(argv[++i]);
    } else if (arg == "--definitions" && i + 1 < argc) {
      definitionFiles.emplace_back(argv[++i]);
    } else if (arg == "--common" && i + 1 < argc) {
      commonFiles.emplace_back(argv[++i]);
    } else if (arg == "--exceptions" && i + 1 < argc) {
      exceptionFiles.emplace_back(argv[++i]);
    } else if (arg.starts_with("--")) {
      std::fputs(Usage, stderr);
      return 2;
    } else {
      paths.push_back(arg);
    }
  }
  if (paths.size() != 2) {
    std::fputs(Usage, stderr);
    return 2;
  }
  try {
    const TThesaurusSource source(ReadFile(paths[0]));
    TWordFrequency ranking;
    for (const auto& file : senseFiles) ranking.AddSenseCounts(ReadFile(file));
    for (const auto& file : exceptionFiles) ranking.AddExceptions(ReadFile(file));
    for (const auto& file : definitionFiles) ranking.AddDefinitions(ReadFile(file));
    for (const auto& file : commonFiles) ranking.AddCommonWords(ReadFile(file));
    const TThesaurusSelection selection(source, ranking);
    TThesaurusModel model = selection.Model();
    model.Name = name;
    const TThesaurusImage image(model);
    SafeSaveFile(paths[1], image.View());
    std::printf(
        "%s: %zu of %zu entries (%s), %zu of %zu meanings (%s), %zu words, %zu nodes, %zu masters, "
        "%zu bytes; left out %zu antonyms, %zu words and %zu entries without a file form\n",
        paths[1].c_str(), selection.EntriesKept(), source.Entries.size(),
        Percent(selection.EntriesKept(), source.Entries.size()).c_str(), selection.MeaningsKept(),
        selection.SourceMeanings(), Percent(selection.MeaningsKept(), selection.SourceMeanings()).c_str(),
        image.WordCount(), image.NodeCount(), image.MasterCount(), image.Bytes().size(),
        source.SkippedAntonyms, source.SkippedWords, source.SkippedEntries);
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "adt_compiler: %s\n", e.Message.c_str());
    return 1;
  }
}
