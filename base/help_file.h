#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"

// One page of a program's help: the context numbers the program asks for it by, its title and its
// paragraphs (UTF-8).
struct THelpTopic {
  std::vector<int> Contexts;
  std::string Title;
  std::vector<std::string> Paragraphs;
};

// A help file that cannot be shown at all; `Reason` lets the window say why in the user's language.
class EHelpFileError : public Exception {
 public:
  enum class TReason { Missing, TooLarge, NoTopics };
  EHelpFileError(TReason reason, std::string message) : Exception(std::move(message)), Reason(reason) {}
  TReason Reason;
};

// The programs' help files: plain UTF-8 text kept with the sources.
//   # a comment line
//   @contents | Title          the page shown for the contents and for numbers no page has
//   @topic 400 405 | Title     a page and the context numbers that open it
//   text lines                 joined into a paragraph; a blank line ends the paragraph
// The file comes from the disk beside the program, so it is read within bounds: a file too large,
// missing or without a page is refused; a line too long, a bad context number and text before the
// first page are skipped.
class THelpFile {
 public:
  static constexpr std::size_t MaxFileSize = std::size_t{1024} * 1024;
  static constexpr std::size_t MaxLineLength = 2000;
  static constexpr std::size_t MaxTopics = 2000;

  // Both replace what was read before and raise EHelpFileError when nothing can be shown.
  void LoadFromFile(const std::string& fileName);
  void LoadFromText(std::string_view text);

  const std::vector<THelpTopic>& Topics() const { return Topics_; }
  // The index of the contents page (the first page when the file names none).
  std::size_t ContentsIndex() const { return ContentsIndex_; }
  // The index of the page a context number opens; the contents page for a number no page has.
  std::size_t IndexOfContext(int context) const;

 private:
  std::vector<THelpTopic> Topics_;
  std::size_t ContentsIndex_ = 0;
};
