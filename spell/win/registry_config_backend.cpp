#include "spell/win/registry_config_backend.h"

#include "base/exception.h"
#include "spell/win/registry_string.h"

namespace {

void CloseKey(HKEY& key) {
  if (key != nullptr) RegCloseKey(key);
  key = nullptr;
}

class TRegistryConfigBackend : public TVerbaConfigBackend {
 public:
  TRegistryConfigBackend(const std::string& Key, std::string Section);
  ~TRegistryConfigBackend() override;
  TRegistryConfigBackend(const TRegistryConfigBackend&) = delete;
  TRegistryConfigBackend& operator=(const TRegistryConfigBackend&) = delete;

  void ReadValue(const std::string& Key, std::string& Value) override;
  void WriteValue(const std::string& Key, const std::string& Value) override;

 private:
  HKEY Root_ = nullptr;
  std::string Section_;
  HKEY ReadKey_ = nullptr;
  bool ReadOpened_ = false;
  HKEY WriteKey_ = nullptr;
};

TRegistryConfigBackend::TRegistryConfigBackend(const std::string& Key, std::string Section)
    : Section_(std::move(Section)) {
  if (RegCreateKeyExA(HKEY_CURRENT_USER, Key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_READ | KEY_WRITE, nullptr, &Root_, nullptr) != ERROR_SUCCESS)
    Root_ = nullptr;
}

TRegistryConfigBackend::~TRegistryConfigBackend() {
  CloseKey(WriteKey_);
  CloseKey(ReadKey_);
  CloseKey(Root_);
}

void TRegistryConfigBackend::ReadValue(const std::string& Key, std::string& Value) {
  if (!ReadOpened_) {
    ReadOpened_ = true;
    if (Root_ == nullptr || RegOpenKeyExA(Root_, Section_.c_str(), 0, KEY_READ, &ReadKey_) != ERROR_SUCCESS)
      ReadKey_ = nullptr;
  }
  if (ReadKey_ != nullptr) ReadRegistryString(ReadKey_, Key, Value);
}

void TRegistryConfigBackend::WriteValue(const std::string& Key, const std::string& Value) {
  if (WriteKey_ == nullptr &&
      (Root_ == nullptr || RegCreateKeyExA(Root_, Section_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                           KEY_WRITE, nullptr, &WriteKey_, nullptr) != ERROR_SUCCESS)) {
    WriteKey_ = nullptr;
    throw Exception("Cannot write the spelling configuration \"" + Section_ + "\" to the registry");
  }
  if (RegSetValueExA(WriteKey_, Key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(Value.c_str()),
                     static_cast<DWORD>(Value.size() + 1)) != ERROR_SUCCESS)
    throw Exception("Cannot write the spelling configuration value \"" + Key + "\" to the registry");
}

}  // namespace

std::unique_ptr<TVerbaConfigBackend> OpenRegistryConfigBackend(const std::string& Key,
                                                               const std::string& Section) {
  return std::make_unique<TRegistryConfigBackend>(Key, Section);
}
