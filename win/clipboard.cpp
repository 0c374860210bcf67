#include "win/clipboard.h"

#include <cstring>
#include <utility>

#include "base/exception.h"
#include "base/memory_stream.h"
#include "win/application.h"
#include "win/global_memory.h"
#include "win/os_error.h"
#include "win/picture.h"

namespace {

// Holds the clipboard open for a scope, through the object's own nesting count.
class TClipboardSession {
 public:
  explicit TClipboardSession(TClipboard& clipboard) : Clipboard_(clipboard) { Clipboard_.Open(); }
  ~TClipboardSession() { Clipboard_.Close(); }
  TClipboardSession(const TClipboardSession&) = delete;
  TClipboardSession& operator=(const TClipboardSession&) = delete;

 private:
  TClipboard& Clipboard_;
};

// Formats whose data is a GDI object or a window, not a memory block.
bool IsMemoryFormat(UINT format) {
  switch (format) {
    case CF_BITMAP:
    case CF_ENHMETAFILE:
    case CF_METAFILEPICT:
    case CF_PALETTE:
    case CF_OWNERDISPLAY:
    case CF_DSPBITMAP:
    case CF_DSPENHMETAFILE:
    case CF_DSPMETAFILEPICT:
      return false;
    default:
      return format < CF_GDIOBJFIRST || format > CF_GDIOBJLAST;
  }
}

std::string BlockBytes(HANDLE data) {
  TGlobalLock lock(data);
  const auto bytes = lock.Bytes();
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A metafile picture travels as its header followed by the Windows metafile's bits.
std::string MetafilePictureBytes(HANDLE data) {
  METAFILEPICT picture{};
  {
    TGlobalLock lock(data);
    const auto block = lock.Bytes();
    if (block.size() < sizeof(picture)) return {};
    std::memcpy(&picture, block.data(), sizeof(picture));
  }
  HMETAFILE metafile = std::exchange(picture.hMF, nullptr);
  const UINT size = GetMetaFileBitsEx(metafile, 0, nullptr);
  if (size == 0) return {};
  std::string bytes(sizeof(picture) + size, '\0');
  std::memcpy(bytes.data(), &picture, sizeof(picture));
  GetMetaFileBitsEx(metafile, size, bytes.data() + sizeof(picture));
  return bytes;
}

HANDLE MetafilePictureFromBytes(const std::string& bytes) {
  METAFILEPICT picture{};
  std::memcpy(&picture, bytes.data(), sizeof(picture));
  picture.hMF = SetMetaFileBitsEx(static_cast<UINT>(bytes.size() - sizeof(picture)),
                                  reinterpret_cast<const BYTE*>(bytes.data() + sizeof(picture)));
  if (!picture.hMF) return nullptr;
  return GlobalFromBytes({reinterpret_cast<const char*>(&picture), sizeof(picture)});
}

}  // namespace

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

void TClipboard::Open() {
  if (OpenCount_ == 0) {
    // Another program may hold the clipboard for a moment; a few tries before giving up.
    bool open = false;
    for (int attempt = 0; attempt < 10 && !open; ++attempt) {
      open = OpenClipboard(Application.Handle()) != FALSE;
      if (!open) Sleep(10);
    }
    if (!open) throw Exception("Cannot open clipboard");
    Emptied_ = false;
  }
  ++OpenCount_;
}

void TClipboard::Close() {
  if (OpenCount_ == 0) return;
  if (--OpenCount_ == 0) CloseClipboard();
}

UINT TClipboard::RegisterFormat(const std::string& name) {
  return Win32Check(RegisterClipboardFormatA(name.c_str()), "RegisterClipboardFormat");
}

bool TClipboard::HasFormat(UINT format) {
  return IsClipboardFormatAvailable(format) != FALSE;
}

DWORD TClipboard::SequenceNumber() {
  return GetClipboardSequenceNumber();
}

bool TClipboard::HasText() {
  return HasFormat(CF_TEXT);
}

std::string TClipboard::AsText() {
  if (!HasText()) return {};
  std::string bytes = AsBytes(CF_TEXT);
  const std::size_t end = std::min(bytes.find('\0'), MaxTextBytes);
  if (end < bytes.size()) bytes.resize(end);
  return bytes;
}

void TClipboard::SetAsText(const std::string& text) {
  SetAsBytes(CF_TEXT, {text.c_str(), text.size() + 1});
}

std::string TClipboard::AsBytes(UINT format) {
  if (!IsMemoryFormat(format)) return {};
  TClipboardSession session(*this);
  HANDLE data = GetClipboardData(format);
  return data ? BlockBytes(data) : std::string();
}

void TClipboard::SetAsBytes(UINT format, std::string_view bytes) {
  TClipboardSession session(*this);
  PrepareToSet();
  SetAsHandle(format, GlobalFromBytes(bytes));
}

void TClipboard::PrepareToSet() {
  if (Emptied_) return;
  Win32Check(EmptyClipboard(), "EmptyClipboard");
  Emptied_ = true;
}

void TClipboard::SetAsHandle(UINT format, HANDLE data) {
  TClipboardSession session(*this);
  PrepareToSet();
  if (!SetClipboardData(format, data)) {
    const DWORD error = GetLastError();
    if (IsMemoryFormat(format)) {
      GlobalFree(data);
    } else if (format == CF_ENHMETAFILE) {
      DeleteEnhMetaFile(static_cast<HENHMETAFILE>(data));
    } else if (format == CF_BITMAP) {
      DeleteObject(data);
    }
    throw EOSError("Cannot set clipboard data", error);
  }
}

void TClipboard::Clear() {
  TClipboardSession session(*this);
  EmptyClipboard();
  Emptied_ = true;
}

void TClipboard::Assign(const TPicture& picture) {
  TClipboardSession session(*this);
  UINT format = 0;
  HANDLE data = nullptr;
  picture.SaveToClipboardFormat(format, data);
  SetAsHandle(format, data);
  TMemoryStream stream;
  picture.SaveToStream(stream);
  SetAsBytes(TPicture::PictureClipboardFormat(), stream.View());
}

bool TClipboard::AssignTo(TPicture& picture) {
  TClipboardSession session(*this);
  for (UINT format :
       {TPicture::PictureClipboardFormat(), static_cast<UINT>(CF_ENHMETAFILE),
        static_cast<UINT>(CF_METAFILEPICT), static_cast<UINT>(CF_DIB), static_cast<UINT>(CF_BITMAP)}) {
    if (!HasFormat(format)) continue;
    HANDLE data = GetClipboardData(format);
    if (!data) continue;
    picture.LoadFromClipboardFormat(format, data);
    return true;
  }
  return false;
}

TClipboardSnapshot TClipboard::Snapshot() {
  TClipboardSession session(*this);
  TClipboardSnapshot snapshot;
  snapshot.SequenceNumber = SequenceNumber();
  // The formats form a list the system keeps; it ends with 0.
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    HANDLE data = GetClipboardData(format);
    if (!data) continue;
    TClipboardSnapshot::TFormat entry;
    entry.Format = format;
    if (format == CF_BITMAP) {
      entry.Handle = CopyImage(data, IMAGE_BITMAP, 0, 0, 0);
    } else if (format == CF_ENHMETAFILE) {
      entry.Handle = CopyEnhMetaFileA(static_cast<HENHMETAFILE>(data), nullptr);
    } else if (format == CF_METAFILEPICT) {
      entry.Bytes = MetafilePictureBytes(data);
    } else if (IsMemoryFormat(format)) {
      entry.Bytes = BlockBytes(data);
    } else {
      continue;
    }
    if (entry.Handle || !entry.Bytes.empty()) snapshot.Formats.push_back(std::move(entry));
  }
  return snapshot;
}

void TClipboard::Restore(const TClipboardSnapshot& snapshot) {
  TClipboardSession session(*this);
  Clear();
  for (const TClipboardSnapshot::TFormat& entry : snapshot.Formats) {
    HANDLE data = nullptr;
    if (entry.Format == CF_BITMAP) {
      data = CopyImage(entry.Handle, IMAGE_BITMAP, 0, 0, 0);
    } else if (entry.Format == CF_ENHMETAFILE) {
      data = CopyEnhMetaFileA(static_cast<HENHMETAFILE>(entry.Handle), nullptr);
    } else if (entry.Format == CF_METAFILEPICT) {
      data = MetafilePictureFromBytes(entry.Bytes);
    } else {
      data = GlobalFromBytes(entry.Bytes);
    }
    if (data) SetAsHandle(entry.Format, data);
  }
}

TClipboardSnapshot::~TClipboardSnapshot() {
  Free();
}

TClipboardSnapshot::TClipboardSnapshot(TClipboardSnapshot&& other) noexcept
    : SequenceNumber(other.SequenceNumber), Formats(std::move(other.Formats)) {
  other.Formats.clear();
}

TClipboardSnapshot& TClipboardSnapshot::operator=(TClipboardSnapshot&& other) noexcept {
  if (this != &other) {
    Free();
    SequenceNumber = other.SequenceNumber;
    Formats = std::move(other.Formats);
    other.Formats.clear();
  }
  return *this;
}

void TClipboardSnapshot::Free() {
  for (TFormat& entry : Formats) {
    if (!entry.Handle) continue;
    if (entry.Format == CF_ENHMETAFILE) {
      DeleteEnhMetaFile(static_cast<HENHMETAFILE>(entry.Handle));
    } else {
      DeleteObject(entry.Handle);
    }
  }
  Formats.clear();
}
