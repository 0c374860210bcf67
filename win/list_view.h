#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/strings.h"
#include "win/win_control.h"

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
enum TItemChange { ctText, ctImage, ctState };
enum TSortType { stNone, stText };
enum TDisplayCode { drBounds, drIcon, drLabel, drSelectBounds };
enum THotTrackStyle : unsigned { htHandPoint = 1, htUnderlineHot = 2 };

class TListView;
class TListItem;

// The sub-item texts of a list item (the report view's further columns).
class TSubItems : public TStrings {
 public:
  explicit TSubItems(TListItem& item) : Item_(item) {}
  int Count() const override { return static_cast<int>(Texts_.size()); }
  std::string Get(int index) const override;
  void Put(int index, std::string s) override;
  void Insert(int index, std::string s) override;
  void Delete(int index) override;
  void Clear() override;

 private:
  void Refresh(int from);
  TListItem& Item_;
  std::vector<std::string> Texts_;
};

// One item of a list view. Its position is the control's, so it can change as the list sorts.
class TListItem {
 public:
  explicit TListItem(TListView& owner);
  TListItem(const TListItem&) = delete;
  TListItem& operator=(const TListItem&) = delete;

  TListView& ListView() const { return Owner_; }
  const std::string& Caption() const { return Caption_; }
  void SetCaption(const std::string& value);
  TStrings& SubItems() { return SubItems_; }
  bool Checked() const;
  void SetChecked(bool value);
  bool Selected() const;
  void SetSelected(bool value);
  bool Focused() const;
  void SetFocused(bool value);
  int Index() const;
  void Delete();
  void MakeVisible(bool partialOK);
  TRect DisplayRect(TDisplayCode code) const;
  // Starts editing the caption in place.
  void EditCaption();

  void* Data = nullptr;

 private:
  friend class TListView;
  friend class TSubItems;
  void SetState(UINT state, UINT mask);
  UINT State(UINT mask) const;

  TListView& Owner_;
  std::string Caption_;
  TSubItems SubItems_;
};

class TListColumn {
 public:
  TListColumn(TListView& owner, int index) : Owner_(owner), Index_(index) {}
  std::string Caption() const { return Caption_; }
  void SetCaption(const std::string& value);
  int Width() const;
  // LVSCW_AUTOSIZE (-1) and LVSCW_AUTOSIZE_USEHEADER (-2) size the column to its contents.
  void SetWidth(int value);
  // Auto-sized columns share the width the other columns leave in the list, whenever the list's
  // client area changes (a scroll bar coming or going included).
  bool AutoSize() const { return AutoSize_; }
  void SetAutoSize(bool value);

 private:
  TListView& Owner_;
  int Index_;
  std::string Caption_;
  bool AutoSize_ = false;
};

using TLVChangeEvent = std::function<void(TObject* sender, TListItem* item, TItemChange change)>;
using TLVChangingEvent =
    std::function<void(TObject* sender, TListItem* item, TItemChange change, bool& allow)>;
using TLVSelectItemEvent = std::function<void(TObject* sender, TListItem* item, bool selected)>;
using TLVEditingEvent = std::function<void(TObject* sender, TListItem* item, bool& allowEdit)>;
using TLVEditedEvent = std::function<void(TObject* sender, TListItem* item, std::string& text)>;
using TLVDeletedEvent = std::function<void(TObject* sender, TListItem* item)>;

// A list of items with columns. Change events follow every change of an item's state or text,
// whether the user or the program made it.
class TListView : public TWinControl {
 public:
  explicit TListView(TComponent* owner);
  ~TListView() override;

  // Items.
  int ItemCount();
  TListItem* Item(int index);
  TListItem* AddItem();
  TListItem* InsertItem(int index);
  void DeleteItem(int index);
  void ClearItems();
  TListItem* Selected();
  TListItem* ItemFocused();
  void SetItemFocused(TListItem* item);
  int SelCount();
  TListItem* GetItemAt(int x, int y);
  TListItem* TopItem();
  int VisibleRowCount();
  void Scroll(int dx, int dy);
  void AlphaSort();
  void BeginUpdate();
  void EndUpdate();

  // Columns.
  int ColumnCount() const { return static_cast<int>(Columns_.size()); }
  TListColumn& Column(int index) { return *Columns_.at(static_cast<std::size_t>(index)); }
  TListColumn& AddColumn();

  TViewStyle ViewStyle() const { return ViewStyle_; }
  void SetViewStyle(TViewStyle value);
  bool Checkboxes() const { return Checkboxes_; }
  void SetCheckboxes(bool value);
  bool RowSelect() const { return RowSelect_; }
  void SetRowSelect(bool value);
  bool ReadOnly() const { return ReadOnly_; }
  void SetReadOnly(bool value);
  bool ShowColumnHeaders() const { return ShowColumnHeaders_; }
  void SetShowColumnHeaders(bool value);
  bool HideSelection() const { return HideSelection_; }
  void SetHideSelection(bool value);
  bool ColumnClick() const { return ColumnClick_; }
  void SetColumnClick(bool value);
  TSortType SortType() const { return SortType_; }
  void SetSortType(TSortType value);
  unsigned HotTrackStyles() const { return HotTrackStyles_; }
  void SetHotTrackStyles(unsigned value);
  bool IsEditing();

  TLVChangeEvent OnChange;
  TLVChangingEvent OnChanging;
  TLVSelectItemEvent OnSelectItem;
  TLVEditingEvent OnEditing;
  TLVEditedEvent OnEdited;
  TLVDeletedEvent OnDeletion;

  unsigned DialogCode(MSG& msg) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool NotifyReflect(NMHDR& header, LRESULT& result) override;

 private:
  friend class TListItem;
  friend class TListColumn;
  friend class TSubItems;
  DWORD Styles() const;
  DWORD ExtendedStyles() const;
  void ApplyStyles();
  friend class TListColumn;
  void FitAutoSizeColumns();
  TListItem* ItemOfParam(LPARAM param) const;
  void ReleaseItem(TListItem* item);
  void SetItemText(const TListItem& item, int subItem, const std::string& text);

  std::vector<std::unique_ptr<TListItem>> Items_;
  std::vector<std::unique_ptr<TListColumn>> Columns_;
  TViewStyle ViewStyle_ = vsIcon;
  bool Checkboxes_ = false;
  bool RowSelect_ = false;
  bool ReadOnly_ = false;
  bool ShowColumnHeaders_ = true;
  bool HideSelection_ = true;
  bool ColumnClick_ = true;
  TSortType SortType_ = stNone;
  unsigned HotTrackStyles_ = 0;
  int UpdateCount_ = 0;
};
