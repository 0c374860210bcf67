#include "win/tree_view.h"

#include <algorithm>

#include "base/list_index_error.h"
#include "base/scoped_value.h"
#include "win/interface_text.h"

// ---- node ----

TTreeNode::TTreeNode(TTreeNodes& owner, TTreeNode* parent, std::string text, std::intptr_t data)
    : Data(data), Owner_(owner), Parent_(parent), Text_(std::move(text)) {}

void TTreeNode::SetText(const std::string& value) {
  Text_ = value;
  if (Item_ == nullptr) return;
  std::wstring wide = Owner_.View_.ToWideText(Text_);
  TVITEMW item{};
  item.mask = TVIF_TEXT;
  item.hItem = Item_;
  item.pszText = wide.data();
  Owner_.View_.Perform(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

TTreeNode* TTreeNode::Item(int index) const {
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  return Children_[static_cast<std::size_t>(index)].get();
}

int TTreeNode::Index() const {
  const auto& siblings = Owner_.SiblingsOf(Parent_);
  const auto it =
      std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
  return static_cast<int>(it - siblings.begin());
}

int TTreeNode::Level() const {
  int level = 0;
  for (const TTreeNode* p = Parent_; p != nullptr; p = p->Parent_) ++level;
  return level;
}

bool TTreeNode::Expanded() const {
  return Expanded_;
}

void TTreeNode::SetExpanded(bool value) {
  Expanded_ = value;
  if (Item_ != nullptr)
    Owner_.View_.Perform(TVM_EXPAND, value ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(Item_));
}

bool TTreeNode::Selected() const {
  return Owner_.View_.Selected() == this;
}

void TTreeNode::SetSelected(bool value) {
  if (value) {
    Owner_.View_.SetSelected(this);
  } else if (Selected()) {
    Owner_.View_.SetSelected(nullptr);
  }
}

// ---- nodes ----

std::vector<std::unique_ptr<TTreeNode>>& TTreeNodes::SiblingsOf(TTreeNode* parent) {
  return parent != nullptr ? parent->Children_ : Roots_;
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text, std::intptr_t data) {
  return AddChild(sibling != nullptr ? sibling->Parent_ : nullptr, text, data);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text, std::intptr_t data) {
  auto& siblings = SiblingsOf(parent);
  siblings.push_back(std::make_unique<TTreeNode>(*this, parent, text, data));
  TTreeNode* node = siblings.back().get();
  if (View_.HandleAllocated() && (parent == nullptr || parent->Item_ != nullptr)) Show(*node);
  return node;
}

void TTreeNodes::Show(TTreeNode& node) {
  std::wstring wide = View_.ToWideText(node.Text_);
  TVINSERTSTRUCTW insert{};
  insert.hParent = node.Parent_ != nullptr ? node.Parent_->Item_ : TVI_ROOT;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM;
  insert.item.pszText = wide.data();
  insert.item.lParam = reinterpret_cast<LPARAM>(&node);
  node.Item_ =
      reinterpret_cast<HTREEITEM>(View_.Perform(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
  for (auto& child : node.Children_) Show(*child);
  if (node.Expanded_) node.SetExpanded(true);
}

void TTreeNodes::ShowAll() {
  for (auto& root : Roots_) Show(*root);
}

void TTreeNodes::Forget(TTreeNode& node) {
  node.Item_ = nullptr;
  for (auto& child : node.Children_) Forget(*child);
}

void TTreeNodes::Delete(TTreeNode* node) {
  if (node == nullptr) return;
  {
    // The window's notices about the going nodes would name them; the selection is read afterwards.
    TScopedValue<bool> quiet(View_.Quiet_, true);
    if (node->Item_ != nullptr) View_.Perform(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(node->Item_));
  }
  const bool selectionGoes = View_.Below(View_.Selected_, *node);
  auto& siblings = SiblingsOf(node->Parent_);
  std::erase_if(siblings, [node](const auto& n) { return n.get() == node; });
  View_.SelectionAfterDelete(selectionGoes);
}

void TTreeNodes::Clear() {
  while (!Roots_.empty()) Delete(Roots_.back().get());
}

int TTreeNodes::Count() const {
  int count = 0;
  Walk(Roots_, [&](TTreeNode&) {
    ++count;
    return false;
  });
  return count;
}

TTreeNode* TTreeNodes::Item(int index) const {
  int left = index;
  TTreeNode* found = nullptr;
  Walk(Roots_, [&](TTreeNode& node) {
    if (left-- > 0) return false;
    found = &node;
    return true;
  });
  if (index < 0 || found == nullptr) RaiseListIndexError(index);
  return found;
}

// ---- view ----

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner) {
  FallbackClassName_ = "SysTreeView32";
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 121, 97);
}

TTreeView::~TTreeView() {
  // The window goes while the nodes it points at still exist, and its last notices change nothing.
  TScopedValue<bool> quiet(Quiet_, true);
  DestroyHandle();
}

void TTreeView::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = WC_TREEVIEWA;
  params.SystemClass = true;
  params.Style |= TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
  params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TTreeView::CreateWnd() {
  TWinControl::CreateWnd();
  TScopedValue<bool> quiet(Quiet_, true);
  Items_.ShowAll();
  if (Selected_ != nullptr) Perform(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(Selected_->Item_));
}

void TTreeView::DestroyWnd() {
  for (auto& root : Items_.Roots_) Items_.Forget(*root);
}

void TTreeView::SetSelected(TTreeNode* node) {
  if (HandleAllocated() && (node == nullptr || node->Item_ != nullptr)) {
    // The window reports the change back (TVN_SELCHANGED), which fires OnChange.
    Perform(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(node != nullptr ? node->Item_ : nullptr));
    return;
  }
  if (node == Selected_) return;
  Selected_ = node;
  if (OnChange) OnChange(this, node);
}

void TTreeView::FullExpand() {
  TTreeNodes::Walk(Items_.Roots_, [](TTreeNode& node) {
    if (node.Count() > 0) node.SetExpanded(true);
    return false;
  });
}

bool TTreeView::Below(const TTreeNode* node, const TTreeNode& top) {
  for (const TTreeNode* p = node; p != nullptr; p = p->Parent())
    if (p == &top) return true;
  return false;
}

void TTreeView::SelectionAfterDelete(bool selectionWent) {
  TTreeNode* now = selectionWent ? nullptr : Selected_;
  if (HandleAllocated()) {
    TVITEMA item{};
    item.mask = TVIF_PARAM;
    item.hItem = reinterpret_cast<HTREEITEM>(Perform(TVM_GETNEXTITEM, TVGN_CARET, 0));
    now = item.hItem != nullptr && Perform(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))
              ? reinterpret_cast<TTreeNode*>(item.lParam)
              : nullptr;
  }
  if (!selectionWent && now == Selected_) return;
  Selected_ = now;
  if (OnChange) OnChange(this, now);
}

bool TTreeView::NotifyReflect(NMHDR& header, LRESULT& result) {
  switch (header.code) {
    case TVN_SELCHANGEDA:
    case TVN_SELCHANGEDW: {
      const auto& change = reinterpret_cast<NMTREEVIEWA&>(header);
      auto* node =
          change.itemNew.hItem != nullptr ? reinterpret_cast<TTreeNode*>(change.itemNew.lParam) : nullptr;
      result = 0;
      if (Quiet_ || node == Selected_) return true;
      Selected_ = node;
      if (OnChange) OnChange(this, node);
      return true;
    }
    case TVN_ITEMEXPANDEDA:
    case TVN_ITEMEXPANDEDW: {
      const auto& change = reinterpret_cast<NMTREEVIEWA&>(header);
      if (auto* node = reinterpret_cast<TTreeNode*>(change.itemNew.lParam))
        node->Expanded_ = (change.itemNew.state & TVIS_EXPANDED) != 0;
      result = 0;
      return true;
    }
    default:
      return false;
  }
}
