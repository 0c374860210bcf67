#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "win/win_control.h"

class TTreeView;
class TTreeNodes;

// One entry of a tree view: its text, the program's data and its children.
class TTreeNode {
 public:
  TTreeNode(TTreeNodes& owner, TTreeNode* parent, std::string text, std::intptr_t data);
  TTreeNode(const TTreeNode&) = delete;
  TTreeNode& operator=(const TTreeNode&) = delete;

  const std::string& Text() const { return Text_; }
  void SetText(const std::string& value);
  std::intptr_t Data = 0;
  TTreeNode* Parent() const { return Parent_; }
  int Count() const { return static_cast<int>(Children_.size()); }
  // Throws EListError outside 0..Count-1.
  TTreeNode* Item(int index) const;
  // Position among its siblings.
  int Index() const;
  // Depth below the roots (0 for a root).
  int Level() const;
  bool Expanded() const;
  void SetExpanded(bool value);
  bool Selected() const;
  void SetSelected(bool value);

 private:
  friend class TTreeNodes;
  friend class TTreeView;

  TTreeNodes& Owner_;
  TTreeNode* Parent_;
  std::string Text_;
  std::vector<std::unique_ptr<TTreeNode>> Children_;
  HTREEITEM Item_ = nullptr;
  bool Expanded_ = false;
};

// The nodes of a tree view. A node lives until it or a parent is deleted or the list is cleared.
class TTreeNodes {
 public:
  explicit TTreeNodes(TTreeView& view) : View_(view) {}

  // A new last root (`sibling` null) or a new last sibling of `sibling`.
  TTreeNode* Add(TTreeNode* sibling, const std::string& text, std::intptr_t data = 0);
  // A new last child of `parent` (a root for null).
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text, std::intptr_t data = 0);
  void Delete(TTreeNode* node);
  void Clear();
  // Every node, parents before their children, in the order the tree shows them expanded.
  int Count() const;
  TTreeNode* Item(int index) const;
  TTreeNode* GetFirstNode() const { return Roots_.empty() ? nullptr : Roots_.front().get(); }

 private:
  friend class TTreeNode;
  friend class TTreeView;

  // Calls `visit` for every node below `nodes` in the order the tree shows them, until it answers true.
  template <class Visit>
  static bool Walk(const std::vector<std::unique_ptr<TTreeNode>>& nodes, Visit&& visit) {
    for (const auto& node : nodes)
      if (visit(*node) || Walk(node->Children_, visit)) return true;
    return false;
  }
  std::vector<std::unique_ptr<TTreeNode>>& SiblingsOf(TTreeNode* parent);
  void Show(TTreeNode& node);
  void ShowAll();
  void Forget(TTreeNode& node);

  TTreeView& View_;
  std::vector<std::unique_ptr<TTreeNode>> Roots_;
};

// A tree of entries the user expands, collapses and selects. OnChange follows every change of the
// selected node, the user's and the program's.
class TTreeView : public TWinControl {
 public:
  explicit TTreeView(TComponent* owner);
  ~TTreeView() override;

  TTreeNodes& Items() { return Items_; }
  // The selected node, or null.
  TTreeNode* Selected() const { return Selected_; }
  void SetSelected(TTreeNode* node);
  void FullExpand();

  std::function<void(TObject* sender, TTreeNode* node)> OnChange;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  bool NotifyReflect(NMHDR& header, LRESULT& result) override;

 private:
  friend class TTreeNode;
  friend class TTreeNodes;

  static bool Below(const TTreeNode* node, const TTreeNode& top);
  void SelectionAfterDelete(bool selectionWent);

  TTreeNodes Items_{*this};
  TTreeNode* Selected_ = nullptr;
  // The window's selection notices are ignored while it is rebuilt or loses nodes.
  bool Quiet_ = false;
};
