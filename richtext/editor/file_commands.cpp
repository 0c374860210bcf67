#include "richtext/editor/file_commands.h"

#include <exception>

#include "base/ansi_string.h"
#include "base/file_name.h"
#include "base/scoped_value.h"
#include "richtext/model/wp_defs.h"

namespace {

constexpr std::string_view kDefaultFilter =
    "RTF files (*.rtf)|*.RTF|HTML files (*.htm,*.html)|*.HTM;*.HTML|Text files (*.txt)|*.TXT|All files "
    "(*.*)|*.*";

// The format a name's extension stands for; empty for an extension of no format of ours.
std::string FormatOfExtension(const std::string& name) {
  const std::string ext = UpperCase(ExtractFileExt(name));
  if (ext == ".RTF") return "RTF";
  if (ext == ".HTM" || ext == ".HTML") return "HTML";
  if (ext == ".TXT") return "ANSI";
  return {};
}

}  // namespace

std::string TFileCommands::FilterText() {
  std::string text;
  WPLoadStr(kFileFilterString, text);
  return text.empty() ? std::string(kDefaultFilter) : text;
}

int TFileCommands::FilterForFormat(std::string_view format) {
  if (SameText(format, "HTML")) return ffHtml;
  if (SameText(format, "ANSI")) return ffText;
  return ffRtf;
}

std::string TFileCommands::WithFilterExtension(const std::string& name, int filterIndex) {
  if (!ExtractFileExt(name).empty()) return name;
  switch (filterIndex) {
    case ffHtml:
      return name + ".HTM";
    case ffText:
      return name + ".TXT";
    default:
      return name + ".RTF";
  }
}

std::string TFileCommands::FormatForSave(const std::string& name, int filterIndex,
                                         const std::string& saveFormat) {
  std::string format = FormatOfExtension(name);
  if (!format.empty()) return format;
  switch (filterIndex) {
    case ffRtf:
      return "RTF";
    case ffHtml:
      return "HTML";
    case ffText:
      return "ANSI";
    default:
      return saveFormat;
  }
}

std::uint8_t TFileCommands::QuerySaveChanges() {
  if (!Target_.Modified()) return FileStatus::kDone;
  switch (Dialogs_.AskSaveChanges()) {
    case TSaveChangesAnswer::Yes:
      return Save();
    case TSaveChangesAnswer::Cancel:
      return FileStatus::kCancelled;
    case TSaveChangesAnswer::No:
      break;
  }
  return FileStatus::kDone;
}

std::uint8_t TFileCommands::Open() {
  if (Target_.ReadOnly() || OpenShowing_ || !Target_.Changing()) return FileStatus::kRefused;
  // A modified text is given up only when the user saved it or said so.
  const std::uint8_t asked = QuerySaveChanges();
  if (asked != FileStatus::kDone) return asked;
  std::optional<TFileChoice> choice;
  {
    const TScopedValue<bool> showing(OpenShowing_, true);
    choice =
        Dialogs_.AskOpenFile({FilterText(), FilterForFormat(Target_.TextLoadFormat()), Target_.InitialDir()});
  }
  if (!choice) return FileStatus::kCancelled;
  return LoadChosen(choice->FileName);
}

std::uint8_t TFileCommands::LoadChosen(const std::string& name) {
  std::uint8_t status = FileStatus::kFailed;
  try {
    status = Target_.LoadFile(name);
  } catch (const std::exception&) {
    return FileStatus::kFailed;
  }
  if (status == FileStatus::kDone) {
    Target_.SetLastFilename(name);
    Target_.SetModified(false);
  } else if (status == FileStatus::kReadPartly) {
    // The part shows, nameless: a Save must not write it over the whole original.
    Target_.SetLastFilename({});
  }
  return status;
}

std::uint8_t TFileCommands::SaveAs(std::string& name) {
  name.clear();
  const int filter = FilterForFormat(Target_.TextSaveFormat());
  const std::optional<TFileChoice> choice =
      Dialogs_.AskSaveFile({FilterText(), filter, Target_.InitialDir()});
  if (!choice) return FileStatus::kCancelled;
  return SaveChosen(*choice, name);
}

std::uint8_t TFileCommands::SaveChosen(const TFileChoice& choice, std::string& name) {
  const std::string fileName = WithFilterExtension(choice.FileName, choice.FilterIndex);
  // The dialog checked the name as typed; the extension added here may name another file.
  if (Target_.FileExists(fileName) && !Dialogs_.ConfirmOverwrite(fileName)) return FileStatus::kCancelled;
  const std::string format = FormatForSave(fileName, choice.FilterIndex, Target_.TextSaveFormat());
  std::uint8_t status = FileStatus::kFailed;
  try {
    status = Target_.SaveFile(fileName, format);
  } catch (const std::exception&) {
    return FileStatus::kFailed;
  }
  if (status != FileStatus::kDone) return status;
  name = fileName;
  Target_.SetLastFilename(fileName);
  // A later Save writes the file in the format the user chose for it.
  Target_.SetTextSaveFormat(format);
  Target_.SetModified(false);
  return status;
}

std::uint8_t TFileCommands::Save() {
  const std::string last = Target_.LastFilename();
  if (last.empty()) {
    std::string name;
    return SaveAs(name);
  }
  std::uint8_t status = FileStatus::kFailed;
  try {
    status = Target_.SaveFile(last, Target_.TextSaveFormat());
  } catch (const std::exception&) {
    return FileStatus::kFailed;
  }
  if (status == FileStatus::kDone) Target_.SetModified(false);
  return status;
}
