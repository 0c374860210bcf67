#include "win/print_dialog.h"

#include <cstddef>
#include <cstring>

#include "win/global_memory.h"
#include "win/printer.h"

namespace {

// A name at an offset of the DEVNAMES block, ending at its terminator or the block's end.
bool NameAt(std::span<const std::uint8_t> block, WORD offset, std::string& name) {
  if (offset >= block.size()) return false;
  const auto* start = reinterpret_cast<const char*>(block.data() + offset);
  const std::size_t room = block.size() - offset;
  const void* end = std::memchr(start, '\0', room);
  if (!end) return false;
  name.assign(start, static_cast<const char*>(end));
  return true;
}

}  // namespace

std::string DeviceModeBytes(std::span<const std::uint8_t> block) {
  constexpr std::size_t kSizeFields = offsetof(DEVMODEA, dmDriverExtra) + sizeof(WORD);
  if (block.size() < kSizeFields) return {};
  DEVMODEA head{};
  std::memcpy(&head, block.data(), kSizeFields);
  const std::size_t size = std::size_t{head.dmSize} + head.dmDriverExtra;
  if (head.dmSize < kSizeFields || size > block.size()) return {};
  return std::string(reinterpret_cast<const char*>(block.data()), size);
}

HGLOBAL DeviceModeBlock(const std::string& deviceMode) {
  return deviceMode.empty() ? nullptr : GlobalFromBytes(deviceMode);
}

HGLOBAL DeviceNamesBlock(const TPrinterSelection& printer) {
  if (printer.Device.empty()) return nullptr;
  std::string block(sizeof(DEVNAMES), '\0');
  DEVNAMES names{};
  names.wDriverOffset = static_cast<WORD>(block.size());
  block += printer.Driver + '\0';
  names.wDeviceOffset = static_cast<WORD>(block.size());
  block += printer.Device + '\0';
  names.wOutputOffset = static_cast<WORD>(block.size());
  block += printer.Port + '\0';
  std::memcpy(block.data(), &names, sizeof(names));
  return GlobalFromBytes(block);
}

bool ReadDeviceBlocks(HGLOBAL deviceNames, HGLOBAL deviceMode, TPrinterSelection& printer) {
  TPrinterSelection read;
  if (deviceNames) {
    TGlobalLock lock(deviceNames);
    const auto block = lock.Bytes();
    if (block.size() < sizeof(DEVNAMES)) return false;
    DEVNAMES names{};
    std::memcpy(&names, block.data(), sizeof(names));
    if (!NameAt(block, names.wDriverOffset, read.Driver) ||
        !NameAt(block, names.wDeviceOffset, read.Device) || !NameAt(block, names.wOutputOffset, read.Port))
      return false;
  }
  if (deviceMode) {
    TGlobalLock lock(deviceMode);
    read.DeviceMode = DeviceModeBytes(lock.Bytes());
    if (read.DeviceMode.empty()) return false;
  }
  printer = std::move(read);
  return true;
}

bool TPrintDialog::Run(DWORD extraFlags) {
  // Without a printer there is nothing to choose; the dialogs start with the printer object's
  // choice and hand the confirmed one back to it.
  if (::Printer().Printers().empty()) return false;
  if (Printer.Device.empty()) Printer = ::Printer().GetPrinter();
  PRINTDLGA print{};
  print.lStructSize = sizeof(print);
  print.hwndOwner = OwnerWindow();
  print.hDevNames = DeviceNamesBlock(Printer);
  print.hDevMode = DeviceModeBlock(Printer.DeviceMode);
  print.Flags = extraFlags;
  if (!(Options & poPageNums)) print.Flags |= PD_NOPAGENUMS;
  if (!(Options & poSelection)) print.Flags |= PD_NOSELECTION;
  if (Options & poPrintToFile) print.Flags |= PD_PRINTTOFILE;
  if (Options & poDisablePrintToFile) print.Flags |= PD_DISABLEPRINTTOFILE;
  if (Collate) print.Flags |= PD_COLLATE;
  if (PrintRange == prSelection) print.Flags |= PD_SELECTION;
  if (PrintRange == prPageNums) print.Flags |= PD_PAGENUMS;
  print.nFromPage = static_cast<WORD>(FromPage);
  print.nToPage = static_cast<WORD>(ToPage);
  print.nMinPage = static_cast<WORD>(MinPage);
  print.nMaxPage = static_cast<WORD>(MaxPage);
  print.nCopies = static_cast<WORD>(Copies);
  const bool confirmed = PrintDlgA(&print) != FALSE;
  if (confirmed && ReadDeviceBlocks(print.hDevNames, print.hDevMode, Printer))
    ::Printer().SetPrinter(Printer);
  if (confirmed) {
    FromPage = print.nFromPage;
    ToPage = print.nToPage;
    Copies = print.nCopies;
    Collate = (print.Flags & PD_COLLATE) != 0;
    PrintRange = (print.Flags & PD_SELECTION)  ? prSelection
                 : (print.Flags & PD_PAGENUMS) ? prPageNums
                                               : prAllPages;
  }
  if (print.hDevNames) GlobalFree(print.hDevNames);
  if (print.hDevMode) GlobalFree(print.hDevMode);
  return confirmed;
}

bool TPrintDialog::RunSystemDialog() {
  return Run(0);
}

bool TPrinterSetupDialog::RunSystemDialog() {
  return Run(PD_PRINTSETUP);
}
