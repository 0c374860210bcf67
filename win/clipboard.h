#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/win/windows_api.h"

class TPicture;

// Everything the clipboard held at one moment, with its sequence number: a program that borrows
// the clipboard takes a snapshot first, compares the sequence number to see whether a copy added
// anything, and puts the snapshot back.
class TClipboardSnapshot {
 public:
  TClipboardSnapshot() = default;
  ~TClipboardSnapshot();
  TClipboardSnapshot(TClipboardSnapshot&& other) noexcept;
  TClipboardSnapshot& operator=(TClipboardSnapshot&& other) noexcept;
  TClipboardSnapshot(const TClipboardSnapshot&) = delete;
  TClipboardSnapshot& operator=(const TClipboardSnapshot&) = delete;

  DWORD SequenceNumber = 0;
  struct TFormat {
    UINT Format = 0;
    std::string Bytes;        // memory blocks, and a metafile's picture header plus its bits
    HANDLE Handle = nullptr;  // bitmaps and enhanced metafiles: a copy the snapshot owns
  };
  std::vector<TFormat> Formats;

 private:
  void Free();
};

// The system clipboard. Each operation opens and closes the clipboard by itself, unless the
// program holds it open with Open: then every Set adds a format to the same contents (the first
// one empties what was there), so several formats go on at once. Opens nest.
//
// Reading is bounded: a block is read within its memory block's size, text beyond MaxTextBytes or
// without a terminator is cut at the end.
class TClipboard {
 public:
  static constexpr std::size_t MaxTextBytes = 16 * 1024 * 1024;

  // Raises Exception when the clipboard cannot be opened (another program holds it).
  void Open();
  void Close();

  // A registered format's number (the same name gives the same number in every program).
  static UINT RegisterFormat(const std::string& name);
  bool HasFormat(UINT format);
  // The changes the clipboard has seen since the session began.
  static DWORD SequenceNumber();

  bool HasText();
  // The empty string when the clipboard holds no text.
  std::string AsText();
  // Raises Exception when the clipboard cannot be opened or filled.
  void SetAsText(const std::string& text);
  // The bytes of a memory-block format, within the block; empty when the format is not there.
  std::string AsBytes(UINT format);
  void SetAsBytes(UINT format, std::string_view bytes);
  // Hands a handle to the clipboard, which owns it from then on (also when this raises).
  void SetAsHandle(UINT format, HANDLE data);
  void Clear();

  // The picture's own format and the picture stream format; reading takes the picture stream,
  // else a metafile, else a bitmap. False when the clipboard holds no picture.
  void Assign(const TPicture& picture);
  bool AssignTo(TPicture& picture);

  TClipboardSnapshot Snapshot();
  // Puts the snapshot's formats back in place of what the clipboard holds.
  void Restore(const TClipboardSnapshot& snapshot);

 private:
  // The first Set of an open session empties the clipboard; later ones add to it.
  void PrepareToSet();

  int OpenCount_ = 0;
  bool Emptied_ = false;
};

TClipboard& Clipboard();
