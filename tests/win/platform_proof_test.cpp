// Checks that the Windows build really runs on the Win32 API under the test session: our own window
// class answers a registered message, the registry keeps a value, our code-page case tables agree
// with the system's for every byte, and the shipped program files are laid out for mapping.
#include "base/win/windows_api.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/code_page.h"

namespace {

constexpr char kProofClass[] = "TKestoPlatformProof";
constexpr LRESULT kProofAnswer = 152576000;

UINT ProofMessage() {
  static const UINT message = RegisterWindowMessageA("Kesto: platform proof");
  return message;
}

LRESULT CALLBACK ProofWindowProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == ProofMessage()) return kProofAnswer + static_cast<LRESULT>(wp);
  return DefWindowProcA(wnd, msg, wp, lp);
}

TEST(PlatformProof, OwnWindowClassAnswersRegisteredMessage) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = ProofWindowProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kProofClass;
  ASSERT_NE(RegisterClassA(&wc), 0);

  HWND wnd = CreateWindowExA(0, kProofClass, "proof", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                             wc.hInstance, nullptr);
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(FindWindowA(kProofClass, nullptr), wnd);

  DWORD_PTR answer = 0;
  ASSERT_NE(SendMessageTimeoutA(wnd, ProofMessage(), 7, 0, SMTO_ABORTIFHUNG, 2000, &answer), 0);
  EXPECT_EQ(static_cast<LRESULT>(answer), kProofAnswer + 7);

  DestroyWindow(wnd);
  UnregisterClassA(kProofClass, wc.hInstance);
}

TEST(PlatformProof, CurrentUserRegistryKeepsValues) {
  constexpr char kKey[] = "Software\\Quillmere\\PlatformProof";
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const std::string written = "Default";
  ASSERT_EQ(RegSetValueExA(key, "Configuration", 0, REG_SZ, reinterpret_cast<const BYTE*>(written.c_str()),
                           static_cast<DWORD>(written.size() + 1)),
            ERROR_SUCCESS);
  RegCloseKey(key);

  char read[64] = {};
  DWORD size = sizeof(read);
  ASSERT_EQ(RegGetValueA(HKEY_CURRENT_USER, kKey, "Configuration", RRF_RT_REG_SZ, nullptr, read, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(std::string(read), written);
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, kKey), ERROR_SUCCESS);
}

TEST(PlatformProof, CaseTablesMatchTheSystemFor1252) {
  ASSERT_EQ(GetACP(), 1252u) << "the test session runs Wine with the Western code page";
  const TCodePage& cp = TCodePage::Get(TCodePage::cpWestern);
  for (int code = 0; code < 256; ++code) {
    char upper = static_cast<char>(code);
    char lower = static_cast<char>(code);
    CharUpperBuffA(&upper, 1);
    CharLowerBuffA(&lower, 1);
    EXPECT_EQ(static_cast<unsigned char>(cp.Upper(static_cast<char>(code))),
              static_cast<unsigned char>(upper))
        << "upper case of byte " << code;
    EXPECT_EQ(static_cast<unsigned char>(cp.Lower(static_cast<char>(code))),
              static_cast<unsigned char>(lower))
        << "lower case of byte " << code;
  }
}

// Each section of a shipped program file starts on a page in the file as it does in memory, so the
// loader maps the file in place. With the linker's default 512-byte alignment Wine reads the whole
// image in instead, which made the editor's start about 13 ms slower.
TEST(PlatformProof, ShippedProgramFilesMapTheirSectionsInPlace) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  folder.resize(folder.find_last_of('\\') + 1);
  for (const char* name : {"KestoEditor.exe", "Lexivet.dll", "Nimbet.exe"}) {
    SCOPED_TRACE(name);
    std::ifstream file(folder + name, std::ios::binary);
    ASSERT_TRUE(file) << "the program file is missing";
    IMAGE_DOS_HEADER dos{};
    file.read(reinterpret_cast<char*>(&dos), sizeof dos);
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    IMAGE_NT_HEADERS64 headers{};
    file.seekg(dos.e_lfanew);
    file.read(reinterpret_cast<char*>(&headers), sizeof headers);
    ASSERT_TRUE(file);
    ASSERT_EQ(headers.Signature, IMAGE_NT_SIGNATURE);
    EXPECT_EQ(headers.OptionalHeader.FileAlignment, headers.OptionalHeader.SectionAlignment);
  }
}

}  // namespace
