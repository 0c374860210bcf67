#include "apps/editor/save_file_name.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/file_name.h"

namespace {

constexpr std::size_t MaxExtensionLength = 3;
constexpr int ProposalParagraphs = 51;
constexpr std::size_t MaxProposalLength = 60;
constexpr char FilterSeparator = '|';

// The part of the filter at `part` (counted from 0), or nothing when the filter is shorter.
bool FilterPart(std::string_view filter, int part, std::string_view& found) {
  for (int current = 0; current < part; ++current) {
    const std::size_t bar = filter.find(FilterSeparator);
    if (bar == std::string_view::npos) return false;
    filter.remove_prefix(bar + 1);
  }
  found = filter.substr(0, filter.find(FilterSeparator));
  return true;
}

bool EndsExtension(char c) {
  return c == ';' || c == '*' || c == '?' || c == ' ';
}

// Characters a proposed name stops before: those no file name may hold, and the dot, so the
// proposal never carries an extension of its own.
bool EndsProposal(char c) {
  return std::string_view("\"./:<>?\\|*").find(c) != std::string_view::npos ||
         static_cast<unsigned char>(c) < ' ';
}

}  // namespace

std::string FilterExtension(int index, std::string_view filter) {
  std::string_view pattern;
  if (index < 1 || !FilterPart(filter, 2 * index - 1, pattern)) return {};
  if (pattern == "*.*" || !pattern.starts_with("*.")) return {};
  pattern.remove_prefix(2);
  const auto end = std::find_if(pattern.begin(), pattern.end(), EndsExtension);
  pattern = pattern.substr(0, std::min(static_cast<std::size_t>(end - pattern.begin()), MaxExtensionLength));
  return std::string(pattern);
}

std::string WithFilterExtension(const std::string& fileName, const std::string& extension) {
  if (!ExtractFileExt(fileName).empty()) return fileName;
  return fileName + "." + extension;
}

std::string ProposedSaveName(std::string_view tabCaption, std::string_view fileName,
                             const TParagraphText& paragraph) {
  if (!tabCaption.starts_with(UntitledPrefix)) return ChangeFileExt(fileName, "");
  std::string text;
  for (int index = 0; index < ProposalParagraphs && text.empty(); ++index)
    text = paragraph(index).substr(0, MaxProposalLength);
  // Leading blanks and tabs go first, so an indented line still proposes its words.
  std::string_view name = TrimLeft(text);
  name = name.substr(
      0, static_cast<std::size_t>(std::find_if(name.begin(), name.end(), EndsProposal) - name.begin()));
  return std::string(Trim(name));
}
