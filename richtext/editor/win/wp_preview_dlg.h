#pragma once

#include <memory>
#include <string>

#include "richtext/editor/win/wp_custom_attr_dlg.h"
#include "richtext/model/wp_types.h"
#include "win/form.h"

class TStringList;
class TStrings;
class TWPPreviewForm;

// Shows the EditBox's pages in the modal print preview window. An editor laid out at 1440 dots per
// inch without window wrapping is shown itself; any other is shown through a copy of its document
// laid out that way, which takes the editor's print parameters and options, so the preview shows
// what printing will print and its Print button prints what the editor would. The window opens
// where and as large as the last one was closed.
class TWPPreviewDlg : public TWPCustomAttrDlg {
 public:
  static constexpr char kDefaultCaption[] = "Print-Preview";

  explicit TWPPreviewDlg(TComponent* owner);
  ~TWPPreviewDlg() override;

  std::string Caption = kDefaultCaption;
  TwpTbIcons2 SelActionIcons = SelExit | SelPrint | SelPrintSetup | SelFitWidth | SelFitHeight | SelZoomIn |
                               SelZoomOut | SelNextPage | SelPriorPage;
  int DefaultLeft = 10;
  int DefaultTop = 10;
  int DefaultWidth = 319;
  int DefaultHeight = 426;
  TPosition DefaultPosition = poScreenCenter;
  int MinWidth = 220;
  int MinHeight = 220;
  bool FullPage = true;
  TWindowState WindowState = wsNormal;
  // "WPI_<key>=<text>" lines for the window's tool bar; an empty list reads as the tool bar's
  // default hints, as a tool bar's own list does.
  TStrings& Hints();

  // Shows the preview modally; nothing happens without an EditBox.
  void Execute();
  // The window while it is open, null otherwise.
  TWPPreviewForm* Form() const { return Form_; }

 private:
  std::unique_ptr<TStringList> Hints_;
  TWPPreviewForm* Form_ = nullptr;
};
