#include "base/win/windows_api.h"

#include "base/mapped_file.h"

bool TMappedFile::Open(const std::string& fileName) {
  Close();
  HANDLE file =
      CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file, &size) || size.QuadPart < 0 ||
      static_cast<std::uint64_t>(size.QuadPart) > SIZE_MAX) {
    CloseHandle(file);
    return false;
  }
  HANDLE mapping = nullptr;
  const void* view = nullptr;
  // Windows cannot map an empty file; such a file opens with empty data.
  if (size.QuadPart > 0) {
    mapping = CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (mapping != nullptr) view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    if (view == nullptr) {
      if (mapping != nullptr) CloseHandle(mapping);
      CloseHandle(file);
      return false;
    }
  }
  FileName_ = fileName;
  Data_ = static_cast<const std::uint8_t*>(view);
  Size_ = static_cast<std::size_t>(size.QuadPart);
  Active_ = true;
  File_ = file;
  Mapping_ = mapping;
  return true;
}

void TMappedFile::Close() {
  if (Data_ != nullptr) UnmapViewOfFile(Data_);
  if (Mapping_ != nullptr) CloseHandle(static_cast<HANDLE>(Mapping_));
  if (File_ != nullptr) CloseHandle(static_cast<HANDLE>(File_));
  FileName_.clear();
  Data_ = nullptr;
  Size_ = 0;
  Active_ = false;
  File_ = nullptr;
  Mapping_ = nullptr;
}
