// What the options window shows and stores: the settings in its controls, the hot keys registered from them,
// the tree of pages of the edition and the autorun value.
#include "apps/tray/auto_run.h"
#include "apps/tray/frm_vantry.h"
#include "apps/tray/sa_key_codes.h"
#include "apps/tray/vantry_registry_store.h"
#include "base/flag_scope.h"

namespace {

// The item of a list combo whose data is `value`, or -1.
int ItemWithData(TComboBox& combo, std::intptr_t value) {
  for (int index = 0; index < combo.Items().Count(); ++index) {
    if (combo.ItemData(index) == value) return index;
  }
  return -1;
}

TmoTypes SelectedMouseAction(TComboBox& combo) {
  const int index = combo.ItemIndex();
  return index < 0 ? moNoAction : static_cast<TmoTypes>(combo.ItemData(index));
}

}  // namespace

void TfrmVantry::LoadSettings() {
  const TFlagScope loading(LoadingSettings_);
  TVantryRegistryStore store;
  Settings_ = LoadVantrySettings(store, ProgramEdition);
  ShowMouseActions();
  for (const TVantryActionEntry& entry : VantryActions()) ShowHotKey(entry.Action);
  RegisterHotKeys();
  chkSilentSpellMode->SetChecked(Settings_.SilentSpellMode);
  chkAutoRun->SetChecked(IsAutoRunSet());
}

void TfrmVantry::BuildOptionsTree() {
  PageNodes_.fill(nullptr);
  tvNav->Items().Clear();
  TTreeNode* root = nullptr;
  for (const TOptionsTreeEntry& entry : OptionsTreeEntries()) {
    if (!EditionOffers(ProgramEdition, entry.Feature)) continue;
    const std::string& caption = PageCaptions_[static_cast<std::size_t>(entry.Page)];
    TTreeNode* node = entry.Child && root != nullptr ? tvNav->Items().AddChild(root, caption, entry.Page)
                                                     : tvNav->Items().Add(nullptr, caption, entry.Page);
    if (!entry.Child) root = node;
    PageNodes_[static_cast<std::size_t>(entry.Page)] = node;
  }
  FillClickCombos();
  tvNav->FullExpand();
  tvNav->SetSelected(tvNav->Items().GetFirstNode());
  ShowMouseActions();
}

// The click actions of the edition in the interface language; the choices shown stay.
void TfrmVantry::FillClickCombos() {
  for (TComboBox* combo : {cboSingle, cboDouble}) {
    const int selected = combo->ItemIndex();
    const std::intptr_t value = selected < 0 ? -1 : combo->ItemData(selected);
    combo->Clear();
    for (const TMouseActionEntry& action : MouseActionEntries()) {
      if (EditionOffers(ProgramEdition, action.Feature))
        combo->AddItem(ClickCaptions_[action.Value], action.Value);
    }
    combo->SetItemIndex(ItemWithData(*combo, value));
  }
}

void TfrmVantry::ShowPage(TTreeNode* node) {
  if (node == nullptr) return;
  nbkPages->SetPageIndex(static_cast<int>(node->Data));
  pnlCaption->SetCaption(node->Text());
}

void TfrmVantry::ShowMouseActions() {
  cboSingle->SetItemIndex(ItemWithData(*cboSingle, Settings_.SingleClick));
  cboDouble->SetItemIndex(ItemWithData(*cboDouble, Settings_.DoubleClick));
}

void TfrmVantry::ShowHotKey(TVantryAction action) {
  const TFlagScope loading(LoadingSettings_);
  const THotKeyRec& rec = Settings_.HotKey(action);
  THotKeyControls& controls = HotKeyControls[ActionSlot(action)];
  controls.Ctrl->SetChecked((rec.Modifiers & hkCtrl) != 0);
  controls.Alt->SetChecked((rec.Modifiers & hkAlt) != 0);
  controls.Shift->SetChecked((rec.Modifiers & hkShift) != 0);
  controls.Win->SetChecked((rec.Modifiers & hkWin) != 0);
  controls.Key->SetItemIndex(controls.Key->Items().IndexOf(rec.KeyName));
}

void TfrmVantry::HotKeyEdited(TVantryAction action) {
  if (LoadingSettings_) return;
  const THotKeyControls& controls = HotKeyControls[ActionSlot(action)];
  THotKeyRec& rec = Settings_.HotKey(action);
  const int key = controls.Key->ItemIndex();
  rec.KeyName = key < 0 ? std::string() : controls.Key->Items()[key];
  rec.Modifiers = static_cast<std::uint8_t>(
      (controls.Ctrl->Checked() ? hkCtrl : 0) | (controls.Alt->Checked() ? hkAlt : 0) |
      (controls.Shift->Checked() ? hkShift : 0) | (controls.Win->Checked() ? hkWin : 0));
}

bool TfrmVantry::RegisterHotKeys() {
  HotKeyIds_.fill(-1);
  SaSysHotKey1->Clear();
  ShowEditionMenuItems();
  for (const TVantryActionEntry& entry : VantryActions()) {
    if (!EditionOffers(ProgramEdition, entry.Feature)) continue;
    const THotKeyRec& rec = Settings_.HotKey(entry.Action);
    HotKeyIds_[ActionSlot(entry.Action)] = SaSysHotKey1->Add(KeyNameToIndex(rec.KeyName), rec.Modifiers);
  }
  return ShowRefusedHotKeys();
}

// A combination the system refused never fires; the window says so beside it, so the user can choose another
// instead of wondering why the key does nothing. No key at all is the user's choice.
bool TfrmVantry::ShowRefusedHotKeys() {
  TTreeNode* firstRefused = nullptr;
  for (const TVantryActionEntry& entry : VantryActions()) {
    const int id = HotKeyId(entry.Action);
    TLabel& note = *HotKeyControls[ActionSlot(entry.Action)].Refused;
    const TSaHotKeyItem item = id < 0 ? TSaHotKeyItem{} : SaSysHotKey1->GetHotKey(id);
    const bool refused = item.KeyIndex != 0 && item.Registered == 0;
    note.SetCaption(refused ? RefusedNote_ : "");
    note.SetVisible(refused);
    if (refused && firstRefused == nullptr)
      firstRefused = PageNodes_[static_cast<std::size_t>(ActionPages_[ActionSlot(entry.Action)])];
  }
  if (firstRefused == nullptr) return false;
  tvNav->SetSelected(firstRefused);
  return true;
}

bool TfrmVantry::SaveSettings() {
  const bool refused = RegisterHotKeys();
  Settings_.SingleClick = SelectedMouseAction(*cboSingle);
  Settings_.DoubleClick = SelectedMouseAction(*cboDouble);
  Settings_.SilentSpellMode = chkSilentSpellMode->Checked();
  TVantryRegistryStore store;
  SaveVantrySettings(store, Settings_);
  return !refused;
}

void TfrmVantry::AutoRunClicked() {
  if (LoadingSettings_) return;
  SetAutoRun(chkAutoRun->Checked());
}
