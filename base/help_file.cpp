#include "base/help_file.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/file_stream.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view ContentsKeyword = "@contents";
constexpr std::string_view TopicKeyword = "@topic";
constexpr char TitleSeparator = '|';

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A context number is a positive decimal that fits an int; anything else is no number.
std::optional<int> ContextNumber(std::string_view token) {
  int value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc() || end != token.data() + token.size() || value <= 0) return std::nullopt;
  return value;
}

std::vector<int> ContextNumbers(std::string_view list) {
  std::vector<int> numbers;
  while (!(list = Trimmed(list)).empty()) {
    const std::size_t end = std::min(list.find_first_of(" \t"), list.size());
    if (auto number = ContextNumber(list.substr(0, end))) numbers.push_back(*number);
    list.remove_prefix(end);
  }
  return numbers;
}

struct THeader {
  bool Contents = false;
  THelpTopic Topic;
};

// A page's first line, or nothing when it is not one we can show.
std::optional<THeader> ParseHeader(std::string_view line) {
  const std::size_t separator = line.find(TitleSeparator);
  if (separator == std::string_view::npos) return std::nullopt;
  THeader header;
  header.Topic.Title = Trimmed(line.substr(separator + 1));
  if (header.Topic.Title.empty()) return std::nullopt;
  const std::string_view head = line.substr(0, separator);
  if (Trimmed(head) == ContentsKeyword) {
    header.Contents = true;
  } else if (head.starts_with(TopicKeyword) && head.size() > TopicKeyword.size() &&
             (head[TopicKeyword.size()] == ' ' || head[TopicKeyword.size()] == '\t')) {
    header.Topic.Contexts = ContextNumbers(head.substr(TopicKeyword.size()));
  } else {
    return std::nullopt;
  }
  return header;
}

}  // namespace

void THelpFile::LoadFromFile(const std::string& fileName) {
  std::string text;
  try {
    TFileStream file(fileName, TFileMode::fmOpenRead);
    if (file.Size() > static_cast<std::int64_t>(MaxFileSize))
      throw EHelpFileError(EHelpFileError::TReason::TooLarge, "The help file " + fileName + " is too large.");
    text = file.ReadToEnd();
  } catch (const EStreamError&) {
    throw EHelpFileError(EHelpFileError::TReason::Missing, "The help file " + fileName + " cannot be read.");
  }
  LoadFromText(text);
}

void THelpFile::LoadFromText(std::string_view text) {
  if (text.size() > MaxFileSize)
    throw EHelpFileError(EHelpFileError::TReason::TooLarge, "The help file is too large.");
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

  std::vector<THelpTopic> topics;
  std::optional<std::size_t> contents;
  THelpTopic* page = nullptr;  // the page text lines go to; none after a page that was skipped
  bool paragraphOpen = false;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view raw = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::string_view line = Trimmed(raw);
    if (line.starts_with('#')) continue;
    if (line.starts_with('@')) {
      page = nullptr;
      paragraphOpen = false;
      if (raw.size() > MaxLineLength || topics.size() >= MaxTopics) continue;
      auto header = ParseHeader(line);
      if (!header) continue;
      if (header->Contents && !contents) contents = topics.size();
      page = &topics.emplace_back(std::move(header->Topic));
      continue;
    }
    if (line.empty()) {
      paragraphOpen = false;
      continue;
    }
    if (page == nullptr || raw.size() > MaxLineLength) continue;
    if (paragraphOpen) {
      page->Paragraphs.back().append(" ").append(line);
    } else {
      page->Paragraphs.emplace_back(line);
      paragraphOpen = true;
    }
  }
  if (topics.empty())
    throw EHelpFileError(EHelpFileError::TReason::NoTopics, "The help file holds no help topics.");
  Topics_ = std::move(topics);
  ContentsIndex_ = contents.value_or(0);
}

std::size_t THelpFile::IndexOfContext(int context) const {
  const auto found = std::find_if(Topics_.begin(), Topics_.end(), [context](const THelpTopic& topic) {
    return std::find(topic.Contexts.begin(), topic.Contexts.end(), context) != topic.Contexts.end();
  });
  return found != Topics_.end() ? static_cast<std::size_t>(found - Topics_.begin()) : ContentsIndex_;
}
