#include "win/com/ole_error.h"

#include <cstdio>

#include "win/com/ole_string.h"
#include "win/os_error.h"

namespace {

void SetErrorDescription(REFIID interfaceId, const std::string& message) {
  ICreateErrorInfo* create = nullptr;
  if (FAILED(CreateErrorInfo(&create))) return;
  create->SetGUID(interfaceId);
  const std::wstring text = AnsiToWide(message);
  create->SetDescription(const_cast<LPOLESTR>(text.c_str()));
  IErrorInfo* info = nullptr;
  if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
    SetErrorInfo(0, info);
    info->Release();
  }
  create->Release();
}

}  // namespace

std::string TakeErrorDescription() {
  IErrorInfo* info = nullptr;
  if (GetErrorInfo(0, &info) != S_OK || info == nullptr) return {};
  TBStr description;
  info->GetDescription(description.Out());
  info->Release();
  return BstrToAnsi(description.Get());
}

HRESULT OleCheck(HRESULT result) {
  if (SUCCEEDED(result)) return result;
  std::string message = TakeErrorDescription();
  if (message.empty()) message = SystemErrorMessage(static_cast<DWORD>(result));
  if (message.empty()) {
    char text[48];
    std::snprintf(text, sizeof text, "OLE error %08lX", static_cast<unsigned long>(result));
    message = text;
  }
  throw EOleSysError(message, result);
}

HRESULT HandleSafeCallException(REFIID interfaceId) noexcept {
  try {
    throw;
  } catch (const EOleSysError& error) {
    SetErrorDescription(interfaceId, error.Message);
    return FAILED(error.ErrorCode) ? error.ErrorCode : E_FAIL;
  } catch (const EOSError& error) {
    SetErrorDescription(interfaceId, error.Message);
    // A failure the system gave no code for must still reach the client as a failure.
    return error.ErrorCode != ERROR_SUCCESS ? HRESULT_FROM_WIN32(error.ErrorCode) : E_FAIL;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (const std::exception& error) {
    SetErrorDescription(interfaceId, error.what());
    return E_UNEXPECTED;
  } catch (...) {
    return E_UNEXPECTED;
  }
}
