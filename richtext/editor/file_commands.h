#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Status values of the rich-text component's file commands, as callers test them: 0 done, 1
// cancelled by the user, 3 read only in part, 4 refused (the text may not change, or a dialog is
// showing already), 5 failed, 6 nothing written.
namespace FileStatus {
constexpr std::uint8_t kDone = 0;
constexpr std::uint8_t kCancelled = 1;
constexpr std::uint8_t kReadPartly = 3;
constexpr std::uint8_t kRefused = 4;
constexpr std::uint8_t kFailed = 5;
}  // namespace FileStatus

// The file dialog's filters, counted from 1 as the dialog counts them.
enum TFileFilter : int { ffRtf = 1, ffHtml = 2, ffText = 3, ffAll = 4 };
// The component's filter text (string 56501), loaded in the interface language.
constexpr int kFileFilterString = 56501;
constexpr int kSaveChangedTextString = 56525;

struct TFileDialogRequest {
  std::string Filter;
  int FilterIndex = ffRtf;
  std::string InitialDir;
};
struct TFileChoice {
  std::string FileName;
  int FilterIndex = ffRtf;
};
enum class TSaveChangesAnswer { Yes, No, Cancel };

// Everything the file commands ask the user: a seam, so that the commands run the same whether a
// real dialog answers or a test does. No answer (nullopt) means the user cancelled.
class TFileDialogProvider {
 public:
  virtual ~TFileDialogProvider() = default;
  virtual std::optional<TFileChoice> AskOpenFile(const TFileDialogRequest& request) = 0;
  virtual std::optional<TFileChoice> AskSaveFile(const TFileDialogRequest& request) = 0;
  // "Save changed text?" with Yes, No and Cancel.
  virtual TSaveChangesAnswer AskSaveChanges() = 0;
  // The file exists already: may it be replaced?
  virtual bool ConfirmOverwrite(const std::string& fileName) = 0;
};

// The editor the commands work on. LoadFile replaces the text only when the file could be read (a
// failed read keeps the text, its name and its undo) and answers the reader's status; SaveFile
// writes through a temporary file and answers the writer's status. Either may throw.
class TFileCommandTarget {
 public:
  virtual ~TFileCommandTarget() = default;
  virtual bool ReadOnly() = 0;
  // The change protocol's question; it only checks.
  virtual bool Changing() = 0;
  virtual bool Modified() = 0;
  virtual void SetModified(bool value) = 0;
  virtual std::string LastFilename() = 0;
  virtual void SetLastFilename(const std::string& name) = 0;
  virtual std::string TextLoadFormat() = 0;
  virtual std::string TextSaveFormat() = 0;
  virtual void SetTextSaveFormat(const std::string& format) = 0;
  virtual std::string InitialDir() = 0;
  virtual bool FileExists(const std::string& name) = 0;
  virtual std::uint8_t LoadFile(const std::string& name) = 0;
  virtual std::uint8_t SaveFile(const std::string& name, const std::string& format) = 0;
};

// Open, Save, Save As and the question before a modified text is given up. Each answers the status
// the component keeps (FileStatus). No command gives up the user's text or file before its
// replacement is complete: Open asks first about a modified text and keeps the text when the read
// fails; Save As asks before it writes over a file; a text read only in part has no name, so a Save
// cannot write the part over the whole original.
class TFileCommands {
 public:
  TFileCommands(TFileCommandTarget& target, TFileDialogProvider& dialogs)
      : Target_(target), Dialogs_(dialogs) {}

  std::uint8_t Open();
  // `name` receives the name written, empty when nothing was.
  std::uint8_t SaveAs(std::string& name);
  std::uint8_t Save();
  // Done (0) also when there was nothing to save; 1 when the user cancelled; a failed save's status.
  std::uint8_t QuerySaveChanges();
  bool OpenDialogShowing() const { return OpenShowing_; }

  // The filter a load or save format opens the dialog with.
  static int FilterForFormat(std::string_view format);
  // A name typed without an extension gets the chosen filter's.
  static std::string WithFilterExtension(const std::string& name, int filterIndex);
  // The writer a Save As uses: the name's extension when it is one of ours, else the chosen filter,
  // else (all files) the text's save format.
  static std::string FormatForSave(const std::string& name, int filterIndex, const std::string& saveFormat);
  // The filter text in the interface language.
  static std::string FilterText();

 private:
  std::uint8_t LoadChosen(const std::string& name);
  std::uint8_t SaveChosen(const TFileChoice& choice, std::string& name);

  TFileCommandTarget& Target_;
  TFileDialogProvider& Dialogs_;
  bool OpenShowing_ = false;
};
