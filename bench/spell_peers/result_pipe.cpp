#include "result_pipe.h"

#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace {

void WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(fd, p, size);
    if (written <= 0) throw std::runtime_error("result pipe closed");
    p += written;
    size -= static_cast<std::size_t>(written);
  }
}

bool ReadAll(int fd, void* data, std::size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = read(fd, p, size);
    if (got <= 0) return false;
    p += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

template <class T>
void WriteVector(int fd, const std::vector<T>& v) {
  const std::size_t n = v.size();
  WriteAll(fd, &n, sizeof n);
  WriteAll(fd, v.data(), n * sizeof(T));
}

template <class T>
bool ReadVector(int fd, std::vector<T>& v) {
  std::size_t n = 0;
  if (!ReadAll(fd, &n, sizeof n) || n > (std::size_t{1} << 28)) return false;
  v.resize(n);
  return ReadAll(fd, v.data(), n * sizeof(T));
}

}  // namespace

void WriteResult(int fd, const TResult& result) {
  std::vector<char> names;
  std::vector<double> values;
  for (const auto& [name, value] : result.Figures) {
    names.insert(names.end(), name.begin(), name.end());
    names.push_back('\0');
    values.push_back(value);
  }
  WriteVector(fd, names);
  WriteVector(fd, values);
  WriteVector(fd, result.Accepted);
  WriteVector(fd, result.MisspellingAccepted);
  WriteVector(fd, result.SuggestMicros);
  WriteVector(fd, result.SuggestCpuMicros);
  WriteVector(fd, result.Rank);
}

TResult ReadResult(int fd) {
  TResult result;
  std::vector<char> names;
  std::vector<double> values;
  if (!ReadVector(fd, names) || !ReadVector(fd, values) || !ReadVector(fd, result.Accepted) ||
      !ReadVector(fd, result.MisspellingAccepted) || !ReadVector(fd, result.SuggestMicros) ||
      !ReadVector(fd, result.SuggestCpuMicros) || !ReadVector(fd, result.Rank))
    return {};
  std::size_t at = 0;
  for (double value : values) {
    if (at >= names.size()) return {};
    const std::string name(names.data() + at);
    at += name.size() + 1;
    result.Figures[name] = value;
  }
  return result;
}
