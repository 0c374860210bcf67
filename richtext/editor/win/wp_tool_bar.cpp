#include "richtext/editor/win/wp_tool_bar.h"

#include <cstdlib>

#include "richtext/editor/standard_tool_colors.h"
#include "richtext/editor/tool_bar_hints.h"
#include "richtext/editor/tool_bar_layout.h"
#include "richtext/editor/tool_button_addressing.h"
#include "richtext/editor/win/wp_custom_rtf_edit_class.h"
#include "win/edit.h"
#include "win/label.h"
#include "win/memo.h"

namespace {

constexpr int kToolButtonSizeExtra = 9;
constexpr int kToolBarDefaultWidth = 300;
constexpr int kToolBarDefaultHeight = 31;

// The style a character button's number gives a plain control.
TFontStyles PlainControlStyleOf(int number) {
  switch (number) {
    case 3:
      return fsItalic;
    case 4:
      return fsUnderline;
    case 6:
      return fsStrikeOut;
    default:
      return fsBold;
  }
}

}  // namespace

TWPToolBar::TWPToolBar(TComponent* owner)
    : TWPCustomToolPanel(owner), Hints_(std::make_unique<TStringList>()), OwnColors_(StandardToolColors()) {
  FallbackClassName_ = "TWPToolBar";
  EnsureDefaultToolHints(*Hints_);
  SetBounds(Left(), Top(), kToolBarDefaultWidth, kToolBarDefaultHeight);
  SetColorTable(nullptr);
}

TWPToolBar::~TWPToolBar() = default;

// ---- properties ----

void TWPToolBar::SetIconSets(const TWPToolIconSets& value) {
  if (value == IconSets_) return;
  IconSets_ = value;
  RebuildControls();
}

void TWPToolBar::SetIconSet(std::uint32_t TWPToolIconSets::*set, std::uint32_t value) {
  TWPToolIconSets sets = IconSets_;
  sets.*set = value;
  SetIconSets(sets);
}

void TWPToolBar::SetFontChoice(TFontSelChoice value) {
  if (value == FontChoice_) return;
  FontChoice_ = value;
  RebuildControls();
}

void TWPToolBar::SetTrueTypeOnly(bool value) {
  if (value == TrueTypeOnly_) return;
  TrueTypeOnly_ = value;
  RebuildControls();
}

void TWPToolBar::SetShowFont(bool value) {
  ShowFont_ = value;
  if (TWPTBCombo* fonts = List(ToolListTag::FontName)) fonts->Invalidate();
}

void TWPToolBar::SetWidthBetweenGroups(int value) {
  WidthBetweenGroups_ = value;
  LayOut();
}

void TWPToolBar::SetKeepGroupsTogether(bool value) {
  KeepGroupsTogether_ = value;
  LayOut();
}

TStrings& TWPToolBar::Hints() {
  EnsureDefaultToolHints(*Hints_);
  return *Hints_;
}

void TWPToolBar::SetUpdateObject(TControl* value) {
  if (UpdateObject_ != nullptr) UpdateObject_->RemoveFreeNotification(this);
  UpdateObject_ = value;
  if (value != nullptr) value->FreeNotification(this);
}

TWPTBCombo* TWPToolBar::List(int tag) const {
  return tag >= 1 && tag <= static_cast<int>(Lists_.size()) ? Lists_[static_cast<std::size_t>(tag - 1)]
                                                            : nullptr;
}

// ---- making the controls ----

int TWPToolBar::ButtonSize() const {
  return std::abs(Font().Height()) + kToolButtonSizeExtra;
}

void TWPToolBar::CreateWnd() {
  TWPCustomToolPanel::CreateWnd();
  RebuildControls();
  if (RtfEdit() != nullptr) RtfEdit()->Activate();
}

void TWPToolBar::RebuildControls() {
  if ((ComponentState & csLoading) != 0 || !HandleAllocated() || Rebuilding_) return;
  const TScopedValue rebuilding(Rebuilding_, true);
  if (Caption() == Name()) SetCaption("");
  Entries_ = ChooseToolButtons(IconSets_);
  MakeLists();
  MakeButtons();
  BindControls(RtfEdit());
  if (AutoEnabling) {
    SetEnabled(RtfEdit() != nullptr);
    UpdateEnabledState();
  }
  // New lists get their windows in the state and the place they show: a combo box disabled draws
  // itself anew, and one moved places its field and its drop-down list anew.
  LayOut();
  if (ListWindowsHeld_) return;
  ShowLists();
  LayOut();
}

void TWPToolBar::SetListWindowsHeld(bool value) {
  if (value == ListWindowsHeld_) return;
  ListWindowsHeld_ = value;
  if (value || !HandleAllocated() || Rebuilding_) return;
  ShowLists();
  LayOut();
}

void TWPToolBar::MakeButtons() {
  const int size = ButtonSize();
  for (std::size_t i = 0; i < Entries_.size(); ++i) {
    const TToolButtonEntry& entry = Entries_[i];
    if (i == Buttons_.size()) {
      auto* button = new TWPSpeedButton(this);
      button->SetParent(this);
      Buttons_.push_back(button);
    }
    TWPSpeedButton& button = *Buttons_[i];
    button.Flat = FlatButtons;
    button.AllowAllUp = entry.Group != ToolGroup::Alignment;
    button.SetGroupIndex(ToolButtonGroupIndex(entry.Group, i));
    button.SetDown(false);
    button.SetBounds(button.Left(), button.Top(), size, size);
    button.Tag = static_cast<std::intptr_t>(i) + kToolButtonTagBase;
    button.LoadGlyph(entry.Name);
    SetHintOf(button, ToolButtonHintKey(entry.Name));
    button.OnClick = [this](TObject* sender) { ControlClick(sender); };
    button.Show();
  }
  // Alignment buttons stand for one alignment at a time; left until the editor tells otherwise.
  for (std::size_t i = 0; i < Entries_.size(); ++i) {
    if (Entries_[i].Group == ToolGroup::Alignment && Entries_[i].Number == 1) Buttons_[i]->SetDown(true);
  }
  // Buttons left from a longer list go, walked in the list there is.
  while (Buttons_.size() > Entries_.size()) {
    TWPSpeedButton* extra = Buttons_.back();
    Buttons_.pop_back();
    extra->Hide();
    extra->SetParent(nullptr);
    delete extra;
  }
}

void TWPToolBar::ShowHints() {
  for (std::size_t i = 0; i < Buttons_.size() && i < Entries_.size(); ++i)
    SetHintOf(*Buttons_[i], ToolButtonHintKey(Entries_[i].Name));
  for (const TToolListKind& kind : ToolListKinds)
    if (TWPTBCombo* list = Lists_[static_cast<std::size_t>(kind.Tag - 1)])
      SetHintOf(*list, ToolListHintKey(kind.HintKey));
}

void TWPToolBar::SetHintOf(TControl& control, const std::string& key) {
  control.Hint = ToolHintFor(Hints(), key);
  control.ShowHint = !control.Hint.empty();
}

void TWPToolBar::BindControls(TWPCustomRtfEditClass* editor) {
  for (TWPSpeedButton* button : Buttons_) button->RtfEdit = editor;
  for (TWPTBCombo* list : Lists_)
    if (list != nullptr) list->RtfEdit = editor;
}

// ---- layout ----

void TWPToolBar::LayOut() {
  if ((ComponentState & csLoading) != 0 || LayingOut_) return;
  const TScopedValue layingOut(LayingOut_, true);
  std::vector<TControl*> controls;
  std::vector<TToolLayoutItem> items;
  for (TWPTBCombo* list : Lists_) {
    if (list == nullptr) continue;
    controls.push_back(list);
    items.push_back({TToolItemKind::List, list->Width(), list->Height(), 0, false});
  }
  for (TWPSpeedButton* button : Buttons_) {
    controls.push_back(button);
    items.push_back({TToolItemKind::Button, button->Width(), button->Height(), button->GroupIndex(), true});
  }
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* child = Controls(i);
    if (child->Align() != alNone || std::find(controls.begin(), controls.end(), child) != controls.end())
      continue;
    auto* speed = dynamic_cast<TSpeedButton*>(child);
    controls.push_back(child);
    items.push_back({TToolItemKind::Other, child->Width(), child->Height(), speed ? speed->GroupIndex() : 0,
                     speed != nullptr});
  }
  const TToolLayout layout = LayOutToolControls(
      items, {Width(), BevelWidth(), BevelOuter() != bvNone, WidthBetweenGroups_, KeepGroupsTogether_});
  for (std::size_t i = 0; i < controls.size(); ++i)
    controls[i]->SetBounds(layout.Positions[i].X, layout.Positions[i].Y, controls[i]->Width(),
                           controls[i]->Height());
  if ((Align() == alTop || Align() == alBottom) && layout.Height != Height()) SetHeight(layout.Height);
}

void TWPToolBar::BoundsChanged() {
  TWPCustomToolPanel::BoundsChanged();
  LayOut();
}

// ---- enabled states ----

void TWPToolBar::EnabledChanged() {
  TWPCustomToolPanel::EnabledChanged();
  UpdateEnabledState();
}

void TWPToolBar::UpdateEnabledState() {
  const auto update = [this](TControl& control, std::optional<bool>& saved, bool restoreSaved) {
    if (!Enabled()) {
      if (!saved) saved = control.Enabled();
      control.SetEnabled(false);
    } else if (saved) {
      control.SetEnabled(restoreSaved ? *saved : true);
      saved.reset();
    }
  };
  for (TWPTBCombo* list : Lists_)
    if (list != nullptr) update(*list, list->SavedEnabled, true);
  for (TWPSpeedButton* button : Buttons_) update(*button, button->SavedEnabled, AutoEnabling);
}

// ---- binding and the chain ----

void TWPToolBar::DoRTFEditChanged(TWPCustomRtfEditClass* NewEditor) {
  if (NewEditor == nullptr && Parent() != nullptr) {
    // Without an editor named, the one that has the focus on the tool bar's form is meant.
    for (int i = 0; i < Parent()->ComponentCount() && NewEditor == nullptr; ++i) {
      auto* editor = dynamic_cast<TWPCustomRtfEditClass*>(Parent()->Components(i));
      if (editor != nullptr && editor->Focused()) NewEditor = editor;
    }
  }
  TWPCustomToolPanel::DoRTFEditChanged(NewEditor);
}

void TWPToolBar::SetColorTable(const TWPColorTable* Table) {
  SetColorTableReference(Table != nullptr ? Table : &OwnColors_);
  for (const int tag : {ToolListTag::FontColor, ToolListTag::BackgroundColor, ToolListTag::ParColor})
    if (TWPTBCombo* list = List(tag)) list->Invalidate();
  PassOn([Table](TWPCustomToolCtrl& next) { next.SetColorTable(Table); });
}

bool TWPToolBar::SetButtonState(int Index, int Group, int Number, bool down) {
  const std::optional<std::size_t> found = FindToolButton(Entries_, Index, Group, Number);
  if (!found) {
    bool wasDown = false;
    PassOn([&](TWPCustomToolCtrl& next) {
      wasDown = down ? next.SetButtonDown(Index, Group, Number) : next.SetButtonUp(Index, Group, Number);
    });
    return wasDown;
  }
  TWPSpeedButton& button = *Buttons_[*found];
  const bool wasDown = button.Down();
  button.SetDown(down);
  return wasDown;
}

bool TWPToolBar::SetButtonDown(int Index, int Group, int Number) {
  return SetButtonState(Index, Group, Number, true);
}

bool TWPToolBar::SetButtonUp(int Index, int Group, int Number) {
  return SetButtonState(Index, Group, Number, false);
}

void TWPToolBar::SetButtonsEnabled(int Index, int Group, bool Enabled, int Number) {
  for (const std::size_t i : ToolButtonsToEnable(Entries_, Index, Group, Number)) {
    TWPSpeedButton& button = *Buttons_[i];
    if (!this->Enabled()) {
      // While the tool bar is disabled the state waits for its return.
      button.SavedEnabled = Enabled;
    } else if (button.Enabled() != Enabled) {
      button.SetEnabled(Enabled);
    }
  }
  PassOn([&](TWPCustomToolCtrl& next) { next.SetButtonsEnabled(Index, Group, Enabled, Number); });
}

void TWPToolBar::UsePreviewIcons() {
  SetIconSets(PreviewIconSets(IconSets_));
}

void TWPToolBar::ToolMessage(int Message, int Flag, std::intptr_t Code) {
  const int group = static_cast<int>(Code & 0xFF00);
  const int number = static_cast<int>(Code & 0xFF);
  switch (Message) {
    case kBindEditorMessage:
      DoRTFEditChanged(reinterpret_cast<TWPCustomRtfEditClass*>(Code));
      break;
    case kButtonDownMessage:
      if (Flag == 1)
        SetButtonDown(0, group, number);
      else
        SetButtonUp(0, group, number);
      break;
    case kButtonsEnabledMessage:
      SetButtonsEnabled(0, group, Flag == 1, number);
      break;
    default:
      break;
  }
}

void TWPToolBar::Notification(TComponent* component, TOperation operation) {
  TWPCustomToolPanel::Notification(component, operation);
  if (operation == TOperation::opRemove && component == UpdateObject_) UpdateObject_ = nullptr;
}

// ---- what the user does ----

void TWPToolBar::ControlClick(TObject* sender) {
  if (auto* list = dynamic_cast<TWPTBCombo*>(sender)) {
    ListClick(*list);
    return;
  }
  auto* button = dynamic_cast<TWPSpeedButton*>(sender);
  if (button == nullptr) return;
  const auto position = static_cast<std::size_t>(button->Tag - kToolButtonTagBase);
  if (position < Buttons_.size() && Buttons_[position] == button)
    ButtonClick(*button, static_cast<int>(position));
}

void TWPToolBar::ListClick(TWPTBCombo& list) {
  const TToolListKind* kind = ToolListKindOfTag(static_cast<int>(list.Tag));
  if (kind == nullptr) return;
  const std::string text = list.Text();
  TWpSelNr typ = kind->Code;
  const int number = ToolListChoiceNumber(kind->Tag, text, list.ItemIndex());
  ApplyToPlainControl(UpdateObject_, typ, text, number, 0);
  ApplyToPlainControl(NamedPlainControl(), typ, text, number, 0);
  if (OnSelection) OnSelection(this, typ, text, number);
  if (RtfEdit() != nullptr && typ != 0) {
    RtfEdit()->SetFocus();
    RtfEdit()->ToolbarSelection(this, typ, text, number);
  }
}

void TWPToolBar::ButtonClick(TWPSpeedButton& button, int position) {
  const TToolButtonEntry entry = Entries_[static_cast<std::size_t>(position)];
  TWpSelNr typ = button.Down() ? ToolSelection::ButtonDown : ToolSelection::ButtonUp;
  if (OnIconSelection) OnIconSelection(this, typ, entry.Name, entry.Group, entry.Number, entry.CommandIndex);
  if (RtfEdit() != nullptr && typ != 0) {
    RtfEdit()->SetFocus();
    int number = entry.Number;
    BeforeIconCommand(typ, number);
    RtfEdit()->ToolbarCommand(&button, typ, entry.Name, entry.Group, number, entry.CommandIndex);
  }
  if (entry.Group == ToolGroup::Character)
    ApplyToPlainControl(NamedPlainControl(),
                        button.Down() ? ToolSelection::ButtonDown : ToolSelection::ButtonUp, {}, 0,
                        entry.Number);
}

void TWPToolBar::BeforeIconCommand(TWpSelNr&, int&) {}

void TWPToolBar::ListClosedUp(TObject*) {
  if (RtfEdit() != nullptr) RtfEdit()->SetFocus();
  if (OnExit) OnExit(this);
}

// ---- plain controls ----

void TWPToolBar::ApplyToPlainControl(TControl* control, TWpSelNr Typ, const std::string& text, int number,
                                     int buttonNumber) {
  if (control == nullptr || !Enabled()) return;
  if (dynamic_cast<TMemo*>(control) == nullptr && dynamic_cast<TEdit*>(control) == nullptr &&
      dynamic_cast<TLabel*>(control) == nullptr && dynamic_cast<TPanel*>(control) == nullptr)
    return;
  switch (Typ) {
    case ToolSelection::FontName:
      control->Font().SetName(text);
      break;
    case ToolSelection::FontSize:
      control->Font().SetSize(number);
      break;
    case ToolSelection::FontColor:
      control->Font().SetColor(TableColor(number));
      break;
    case ToolSelection::BackgroundColor:
      control->SetColor(number == 0 ? clWindow : TableColor(number));
      break;
    case ToolSelection::ButtonDown:
      control->Font().SetStyle(PlainControlStyleOf(buttonNumber));
      break;
    case ToolSelection::ButtonUp:
      control->Font().SetStyle(0);
      break;
    default:
      return;
  }
  control->Invalidate();
}

TControl* TWPToolBar::NamedPlainControl() {
  if (UpdateObjectName.empty() || Parent() == nullptr) return nullptr;
  auto* control = dynamic_cast<TControl*>(Parent()->FindComponent(UpdateObjectName));
  // A name that names nothing on the form is forgotten.
  if (control == nullptr) UpdateObjectName.clear();
  return control;
}

TColor TWPToolBar::TableColor(int index) const {
  if (index < 0 || index > 255 || ColorTable() == nullptr) return clBlack;
  const TColorEntry& entry = (*ColorTable())[static_cast<std::size_t>(index)];
  return RGBColor(entry.Red, entry.Green, entry.Blue);
}
