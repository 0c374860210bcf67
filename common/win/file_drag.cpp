#include "common/win/file_drag.h"

#include <vector>

#include "win/win_control.h"

namespace {

constexpr UINT QueryCount = 0xFFFFFFFF;
constexpr std::size_t InitialBuffer = 128;

// The shell's drop handle is released however the handling ends.
class TDropRelease {
 public:
  explicit TDropRelease(HDROP drop) : Drop_(drop) {}
  ~TDropRelease() { DragFinish(Drop_); }
  TDropRelease(const TDropRelease&) = delete;
  TDropRelease& operator=(const TDropRelease&) = delete;

 private:
  HDROP Drop_;
};

}  // namespace

TFileDrag::TFileDrag(TComponent* owner) : TComponent(owner) {
  HookOwnerWindow();
  SetEnableDrop(true);
}

TFileDrag::~TFileDrag() {
  Hook_.Remove();
  if (OwnerWindow_ != nullptr && IsWindow(OwnerWindow_)) DragAcceptFiles(OwnerWindow_, FALSE);
}

void TFileDrag::HookOwnerWindow() {
  auto* control = dynamic_cast<TWinControl*>(Owner());
  if (control == nullptr) return;
  OwnerWindow_ = control->Handle();
  Hook_.Install(OwnerWindow_, [this](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_DROPFILES) return false;
    HandleDrop(reinterpret_cast<HDROP>(wParam));
    result = 0;
    return true;
  });
}

void TFileDrag::SetEnableDrop(bool value) {
  EnableDrop_ = value;
  if (OwnerWindow_ != nullptr && IsWindow(OwnerWindow_)) DragAcceptFiles(OwnerWindow_, value);
}

void TFileDrag::HandleDrop(HDROP drop) {
  {
    TDropRelease release(drop);
    Files_.Clear();
    FileCount_ = static_cast<int>(DragQueryFileA(drop, QueryCount, nullptr, 0));
    POINT point{};
    DragQueryPoint(drop, &point);
    DropPoint_ = {static_cast<int>(point.x), static_cast<int>(point.y)};
    std::vector<char> buffer(InitialBuffer);
    for (int i = 0; i < FileCount_; ++i) {
      const UINT length = DragQueryFileA(drop, static_cast<UINT>(i), nullptr, 0);
      if (length + 1 > buffer.size()) buffer.resize(length + 1);
      const UINT copied =
          DragQueryFileA(drop, static_cast<UINT>(i), buffer.data(), static_cast<UINT>(buffer.size()));
      Files_.Add(std::string(buffer.data(), std::min<std::size_t>(copied, buffer.size() - 1)));
    }
  }
  if (OnDrop) OnDrop(this);
}
