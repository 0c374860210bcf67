#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "win/common_dialog.h"

enum TOpenOption : unsigned {
  ofReadOnly = 0x1,
  ofOverwritePrompt = 0x2,
  ofHideReadOnly = 0x4,
  ofAllowMultiSelect = 0x8,
  ofPathMustExist = 0x10,
  ofFileMustExist = 0x20,
  ofEnableSizing = 0x40,
};

// The open dialog. `Filter` is "Description|pattern|Description|pattern"; FilterIndex counts from
// 1. With ofAllowMultiSelect, Files holds every chosen file with its folder; FileName is the first.
// The name buffer starts at InitialBufferSize and grows while the user selects, so a long
// selection is never cut; a selection the system still reports as too long raises.
class TOpenDialog : public TCommonDialog {
 public:
  using TCommonDialog::TCommonDialog;

  std::string FileName;
  std::vector<std::string> Files;
  std::string Filter;
  int FilterIndex = 1;
  std::string InitialDir;
  std::string DefaultExt;
  std::string Title;
  unsigned Options = ofHideReadOnly | ofEnableSizing;
  std::size_t InitialBufferSize = 4096;

  bool RunSystemDialog() override;

 protected:
  virtual bool SaveDialog() const { return false; }
};

// The save dialog: the open dialog asking for a name to write.
class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;

 protected:
  bool SaveDialog() const override { return true; }
};

// The files a file dialog's buffer names, in the programs' code page. The dialog writes either one
// path ended by a zero, or, for several files of a multiple selection, the folder, a zero, and the
// names each ended by a zero; `firstNameOffset` is where the dialog says the (first) name starts.
// Read within the buffer; a buffer without its terminators ends at its size.
std::vector<std::string> FileDialogResult(std::wstring_view buffer, std::size_t firstNameOffset);
// "A|*.a|B|*.b" as the system wants it: pairs separated and ended by zero bytes.
std::string FileDialogFilter(std::string_view filter);
