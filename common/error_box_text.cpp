#include "common/error_box_text.h"

#include "base/exception.h"
#include "common/file_not_found.h"

namespace {

constexpr std::string_view NewLine = "\r\n";
// The head line really ends in 16 blanks; the box shows them as a wider first line.
const std::string Head =
    "This function is not available due to the following problem:" + std::string(16, ' ');
constexpr std::string_view Tail =
    "If you need assistance, please contact Customer\r\n"
    "Support at http://www.quillmere.com/support";

std::string MessageOf(const std::exception& error) {
  if (const auto* e = dynamic_cast<const Exception*>(&error)) return e->Message;
  return error.what();
}

// Each line ends with CR LF, so an empty entry gives the empty line the texts ask for.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += NewLine;
  }
  return text;
}

std::string Replace(std::string_view pattern, std::string_view name) {
  std::string text(pattern);
  text.replace(text.find("%s"), 2, name);
  return text;
}

std::string BodyFor(const std::exception& error, std::string_view displayName, std::string_view appDir) {
  const std::string message = MessageOf(error);
  // Order matters: the first class the exception belongs to wins.
  if (dynamic_cast<const EFileNotFound*>(&error))
    return Lines({"A necessary file was not found:", message, ""});
  if (dynamic_cast<const EFileNotFoundAppDir*>(&error))
    return Lines(
        {"A necessary file was not found:", message, "", "This file should be located in:", appDir, ""});
  if (dynamic_cast<const EClipboardEmpty*>(&error)) return Lines({"The clipboard is empty.", ""});
  if (dynamic_cast<const EBrowserError*>(&error))
    return Lines({Replace("Web browser could not be started by %s.", displayName), ""});
  if (dynamic_cast<const EEditorError*>(&error))
    return Lines({Replace("Editor could not be started by %s.", displayName), ""});
  if (dynamic_cast<const ENotAvailableInBeta*>(&error))
    return Lines(
        {"Not included in Beta version.", "", "This function will be available in the final release.", ""});
  return Lines({message, ""});
}

}  // namespace

std::string ErrorBoxText(const std::exception& error, std::string_view displayName, std::string_view appDir) {
  return Lines({Head, ""}) + BodyFor(error, displayName, appDir) + std::string(Tail);
}
