#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "win/common_dialog.h"

// A printer and its settings as the print dialogs exchange them with the printer object: the
// device, driver and port names and the DEVMODE's bytes (empty: the driver's defaults).
struct TPrinterSelection {
  std::string Device;
  std::string Driver;
  std::string Port;
  std::string DeviceMode;
};

enum TPrintRange { prAllPages, prSelection, prPageNums };

enum TPrintDialogOption : unsigned {
  poPageNums = 0x1,   // the page range can be chosen
  poSelection = 0x2,  // "selection" can be chosen
  poPrintToFile = 0x4,
  poDisablePrintToFile = 0x8,
};

// The print dialog. It starts with the printer object's printer and settings and gives the
// confirmed ones back to it; without a printer Execute answers false.
class TPrintDialog : public TCommonDialog {
 public:
  using TCommonDialog::TCommonDialog;

  int FromPage = 0;
  int ToPage = 0;
  int MinPage = 0;
  int MaxPage = 0;
  int Copies = 1;
  bool Collate = false;
  TPrintRange PrintRange = prAllPages;
  unsigned Options = 0;
  // The printer the dialog starts with, and the one chosen when it is confirmed.
  TPrinterSelection Printer;

  bool RunSystemDialog() override;

 protected:
  bool Run(DWORD extraFlags);
};

// The printer set-up dialog: chooses the printer and its settings (Printer) and nothing else.
class TPrinterSetupDialog : public TPrintDialog {
 public:
  using TPrintDialog::TPrintDialog;

  bool RunSystemDialog() override;
};

// The DEVMODE and DEVNAMES blocks the system's dialogs and printer calls take and give, read
// within their sizes: names outside the block and a DEVMODE longer than its block are refused.
HGLOBAL DeviceModeBlock(const std::string& deviceMode);
HGLOBAL DeviceNamesBlock(const TPrinterSelection& printer);
// False when a block is damaged; the selection is then left as it was.
bool ReadDeviceBlocks(HGLOBAL deviceNames, HGLOBAL deviceMode, TPrinterSelection& printer);
// The bytes of a DEVMODE within `block`: its own size plus the driver's extra bytes; empty when
// they do not fit.
std::string DeviceModeBytes(std::span<const std::uint8_t> block);
