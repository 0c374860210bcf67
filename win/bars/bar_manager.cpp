#include "win/bars/bar_manager.h"

#include <algorithm>
#include <iterator>

#include "base/scoped_value.h"
#include "win/bars/bar_item.h"
#include "win/bars/bar_menu.h"
#include "win/bars/bar_row.h"
#include "win/form.h"
#include "win/registry.h"

namespace {

constexpr char VisibleValue[] = "Visible";
constexpr char RowValue[] = "Row";
constexpr char PositionValue[] = "Position";
constexpr int RowHeight = 27;
constexpr int ItemGap = 2;

// A stored number, or `fallback` when the value is missing or not a number; never raises.
int ReadClamped(TRegistry& registry, const char* name, int fallback, int lowest, int highest) {
  int value = fallback;
  try {
    if (registry.ValueExists(name) && registry.GetDataType(name) == rdInteger)
      value = registry.ReadInteger(name);
  } catch (const ERegistryException&) {
    value = fallback;
  }
  return std::clamp(value, lowest, highest);
}

}  // namespace

std::string TBarManager::BarKey(const TBar& bar) const {
  // The path is below the root whether or not it is written with a leading backslash.
  const std::size_t start = RegistryPath.find_first_not_of('\\');
  return "\\" + (start == std::string::npos ? std::string() : RegistryPath.substr(start)) + "\\" + bar.Name();
}

TBarManager::TBarManager(TComponent* owner, TCustomForm& form) : TComponent(owner), Form_(form) {
  // Shortcuts of ours first; a handler the form had before still gets the others.
  Previous_ = Form_.OnShortCut;
  Form_.OnShortCut = [this](unsigned short key, TShiftState shift) {
    if (ExecuteShortCut(ShortCut(key, shift))) return true;
    return Previous_ ? Previous_(key, shift) : false;
  };
}

TBarManager::~TBarManager() {
  Form_.OnShortCut = Previous_;
  // The items leave the list while it still exists.
  DestroyComponents();
}

TBar* TBarManager::AddBar(const std::string& name, const std::string& caption) {
  auto* bar = new TBar(this);
  bar->SetName(name);
  bar->Caption = caption;
  Bars_.push_back(bar);
  return bar;
}

void TBarManager::AddItem(TBarItem* item) {
  Items_.push_back(item);
}

void TBarManager::RemoveItem(TBarItem* item) {
  Items_.erase(std::remove(Items_.begin(), Items_.end(), item), Items_.end());
  std::erase_if(HeldPlaces_, [item](const THeldPlace& place) { return place.Item == item; });
}

void TBarManager::DockBars() {
  for (TBarItem* item : Items_) item->ForgetControl();
  for (TBarRow* row : Rows_) delete row;
  Rows_.clear();
  HeldPlaces_.clear();
  std::vector<TBar*> shown;
  std::copy_if(Bars_.begin(), Bars_.end(), std::back_inserter(shown), [](TBar* bar) { return bar->Visible; });
  std::stable_sort(shown.begin(), shown.end(), [](const TBar* a, const TBar* b) {
    return a->Row != b->Row ? a->Row < b->Row : a->Position < b->Position;
  });
  TBarRow* row = nullptr;
  int rowNumber = -1;
  int rowEnd = 0;
  for (TBar* bar : shown) {
    if (row == nullptr || bar->Row != rowNumber) {
      row = new TBarRow(this);
      row->SetBounds(0, static_cast<int>(Rows_.size()) * RowHeight, Form_.ClientWidth(), RowHeight);
      row->SetParent(&Form_);
      row->SetAlign(alTop);
      Rows_.push_back(row);
      rowNumber = bar->Row;
      rowEnd = 0;
    }
    const int position = std::max(bar->Position, rowEnd);
    int left = position + ItemGap;
    bool first = true;
    for (TBarItem* item : bar->ItemLinks) {
      if (!item->Visible) continue;
      if (item->BeginGroup && !first) {
        row->AddSeparator(left);
        left += TBarRow::SeparatorWidth + ItemGap;
      }
      first = false;
      int width = ListWindowsHeld_ ? item->HeldListWidth() : 0;
      if (width > 0) {
        HeldPlaces_.push_back({item, row, left});
      } else {
        width = item->PlaceOnBar(row, left, ItemGap);
      }
      if (width > 0) left += width + ItemGap;
    }
    row->AddBarFrame(Bounds(position, 0, left - position, RowHeight));
    rowEnd = left;
  }
}

void TBarManager::SetListWindowsHeld(bool value) {
  ListWindowsHeld_ = value;
  if (value) return;
  for (const THeldPlace& place : HeldPlaces_) place.Item->PlaceOnBar(place.Row, place.Left, ItemGap);
  HeldPlaces_.clear();
}

void TBarManager::HookForm() {
  if (FormHook_.Installed()) return;
  FormHook_.Install(Form_.Handle(), [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return FormMessage(message, wParam, lParam, result);
  });
}

bool TBarManager::FormMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_INITMENUPOPUP) {
    auto* menu = reinterpret_cast<HMENU>(wParam);
    if ((OpenPopup_ != nullptr && OpenPopup_->InitPopup(menu)) || (MainMenu_ && MainMenu_->InitPopup(menu))) {
      result = 0;
      return true;
    }
    return false;
  }
  // A menu's command: no control and notification code 0.
  if (message == WM_COMMAND && lParam == 0 && HIWORD(wParam) == 0 && MainMenu_ &&
      MainMenu_->Command(LOWORD(wParam))) {
    result = 0;
    return true;
  }
  return false;
}

void TBarManager::SetMainMenu(std::vector<TBarItem*> links) {
  auto menu = std::make_unique<TBarMenu>(true);
  menu->Build(links);
  SetMenu(Form_.Handle(), menu->Handle());
  // The old bar is no longer the window's, so it can go.
  MainMenu_ = std::move(menu);
  DrawMenuBar(Form_.Handle());
  HookForm();
}

void TBarManager::Popup(const std::vector<TBarItem*>& links, int x, int y) {
  HookForm();
  TBarMenu menu(false);
  menu.Build(links);
  TScopedValue<TBarMenu*> open(OpenPopup_, &menu);
  const UINT id = TrackPopupMenu(menu.Handle(), TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, x, y, 0,
                                 Form_.Handle(), nullptr);
  if (id != 0) menu.Command(id);
}

bool TBarManager::ExecuteShortCut(TShortCut shortCut) {
  if ((shortCut & 0xFF) == 0) return false;
  for (TBarItem* item : Items_) {
    if (item->ShortCut != shortCut || !item->Enabled || !item->Visible) continue;
    item->Click();
    return true;
  }
  return false;
}

void TBarManager::SaveToRegistry() const {
  if (RegistryPath.empty()) return;
  TRegistry registry(RegistryRoot);
  for (const TBar* bar : Bars_) {
    if (!registry.OpenKey(BarKey(*bar), true)) continue;
    registry.WriteInteger(VisibleValue, bar->Visible ? 1 : 0);
    registry.WriteInteger(RowValue, bar->Row);
    registry.WriteInteger(PositionValue, bar->Position);
  }
}

void TBarManager::LoadFromRegistry() {
  if (RegistryPath.empty()) return;
  TRegistry registry(RegistryRoot);
  for (TBar* bar : Bars_) {
    if (!registry.OpenKeyReadOnly(BarKey(*bar))) continue;
    bar->Visible = ReadClamped(registry, VisibleValue, bar->Visible ? 1 : 0, 0, 1) != 0;
    bar->Row = ReadClamped(registry, RowValue, bar->Row, 0, MaxRow);
    bar->Position = ReadClamped(registry, PositionValue, bar->Position, 0, MaxPosition);
  }
}
