#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/editor/clipboard_text_watch.h"
#include "apps/editor/editor_settings.h"
#include "apps/editor/recent_files.h"
#include "apps/editor/zoom_text.h"
#include "richtext/model/wp_types.h"
#include "win/form.h"

class TBarButton;
class TBarColorCombo;
class TBarCombo;
class TBarEdit;
class TBarListItem;
class TBarManager;
class TColorDialog;
class TEditorClass;
class TGlyphBarButton;
class TFileDrag;
class TLangDispatcher;
class TLangTranslator;
class TManagedDefinitions;
class TManagedThesaurus;
class TMainMenu;
class TMenuItem;
class TOpenDialog;
class TPrintDialog;
class TPrinterSetupDialog;
class TPageControl;
class TPopupMenu;
class TSaveDialog;
class TStatusBar;
class TWPKitVerbaSpell;
class TWPPreviewDlg;
class TWPToolBar;
struct TFormatTarget;

// The commands of the Edit, View and Format menus whose items follow the active page: enabled with
// a page (some only with a selection, a clipboard text or a modified page), checked as the caret's
// attributes, the page's layout and the rulers show.
enum class TEditorCommand {
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  Delete,
  SelectAll,
  Find,
  FindNext,
  Replace,
  QuickFind,
  LayoutNormal,
  LayoutPageGap,
  LayoutPrint,
  ZoomIn,
  ZoomOut,
  HorizontalRuler,
  VerticalRuler,
  FontDialog,
  Bold,
  Italic,
  Underline,
  Superscript,
  Subscript,
  Strikeout,
  IncreaseFontSize,
  DecreaseFontSize,
  Paragraph,
  AlignLeft,
  Center,
  AlignRight,
  Justify,
  Indent,
  Undent,
  DefaultStyle,
  FormatStyle1,
  FormatStyle2,
  FormatStyle3,
  FormatStyle4,
  FormatStyle5,
  FormatStyle6,
  BulletsAndNumbering,
  Bullets,
  Numbering,
  Borders,
  TabStops,
  Count
};

// The messages the main window shows, each in the interface language. "%s" in a text stands for
// what the message names: a document, a path or the reason an open failed, in that order.
enum class TEditorMessage {
  SaveQuestion,
  NoPrinter,
  ZoomRange,
  ReadOnlyFile,
  ReadOnlyTarget,
  ReplaceQuestion,
  WriteFailed,
  PartRead,
  ReadFailed,
  OpenFailed,
  NoPage,
  PrintFailed,
  MissingFile,
  FileGone,
  FolderGone,
  Count
};

// The main window's caption while no page is open.
inline constexpr char MainCaption[] = "KestoEditor";

// The editor's main window: one page per open document in the page control, the File and Options
// menus, the recent-files list and the settings. Closing asks about every modified page, from the
// last to the first; a page is freed only once nothing of it can be lost.
class TfrmKestoEditor : public TForm {
 public:
  // `pageFirst`: made for the program's start and shown by ShowStartPage, which gives the Format
  // bar's lists their windows only once the page shows.
  explicit TfrmKestoEditor(TComponent* owner, bool pageFirst = false);
  ~TfrmKestoEditor() override;

  TPageControl* pgcEditTab;
  TStatusBar* StatusBar;
  TMainMenu* MainMenu;
  TOpenDialog* OpenDialog1;
  TSaveDialog* SaveDialog1;
  TPrintDialog* PrintDialog1;
  TPrinterSetupDialog* PrinterSetupDialog1;
  // The print preview: one for the window, so each preview opens where and as large as the last
  // one was left.
  TWPPreviewDlg* WPPreviewDlg1;
  // Files dropped on the window open, each in a page of its own, in the order given.
  TFileDrag* FileDrag1;
  // The editor's right-button menu and the page tabs' one.
  TPopupMenu* pmEditor = nullptr;
  TPopupMenu* pmTabs = nullptr;
  // The spelling component: the dialog check, and the configuration every page's checker copies.
  TWPKitVerbaSpell* WPVerbaSpell;
  // The interface language of the window's dialogs.
  TLangDispatcher* LangDispatcher;
  // The menu captions in the dispatcher's language.
  TLangTranslator* siLangKestoEdit = nullptr;
  // The tool bars docked at the top: the file, clipboard and zoom commands, the search commands and
  // the word tools in the manager's bars (their layout kept in the registry), and the Format tool
  // bar of the rich-text component, which follows the active page's caret.
  TBarManager* dxBarManager1 = nullptr;
  TBarCombo* dxbcZoom = nullptr;
  // The Open button, whose drop-down holds the recent files (dxbliReopenFiles) and the list's two
  // commands; its arrow is enabled exactly while the list holds an entry.
  TGlyphBarButton* dxbbOpen = nullptr;
  TBarListItem* dxbliReopenFiles = nullptr;
  // The Search bar's box: a word typed there and Enter finds its next occurrence.
  TBarEdit* dxbeQuickFind = nullptr;
  TWPToolBar* FormatToolBar = nullptr;
  // The Font Color and Highlight Color buttons apply their list's colour to the selection; their
  // drop-downs hold Automatic or None, the colour list, whose choice applies at once, and More
  // Colors... Each button's picture shows the colour chosen last.
  TGlyphBarButton* dxbbFontColor = nullptr;
  TGlyphBarButton* dxbbHighlightColor = nullptr;
  TBarColorCombo* dxccFontColor = nullptr;
  TBarColorCombo* dxccHighlightColor = nullptr;
  TColorDialog* ColorDialog1 = nullptr;

  // ---- Pages ----
  // 0 once the window has begun to close.
  int PageCount() const;
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  // Raises "Please open or select a file to perform this action." for a page that does not exist.
  TEditorClass* EditorOfPage(int index) const;
  TEditorClass* ActiveEditor() const;
  // A new page with an empty editor set up for new documents, made the active page.
  void NewPage();
  // The page the start's document opens in, made before the window shows so that the window's
  // first paint shows the document area already: the next new page is this one. A start whose
  // document is missing leaves none.
  void MakeStartPage();
  // Shows the window and paints it at once, its page first: the page shows before the window is
  // activated and before the Format bar's lists get their windows, which take a while.
  void ShowStartPage();
  // The page the editor belongs to, -1 when it is on none.
  int PageIndexOf(const TEditorClass* editor) const;
  void FreePage(int index);
  void FreeActivePage();
  // Loads the file into the page's editor in the format its name calls for; the editor's status
  // value (0 done, 3 read in part, 5 failed...) is the answer.
  int LoadPage(int index, const std::string& path);
  // Writes the page to its file; false (the page stays modified) when the file was not written.
  bool WritePage(int index);

  // ---- Files ----
  // Opens the file in a new page; a missing file gets the missing-file message after the current
  // event, and a file that cannot be read is reported and leaves no page behind.
  void OpenFile(const std::string& path);
  // The same for a full path, without the report of a file read in part or not at all: the load's
  // status (0 also for a missing file).
  int OpenFileUnreported(const std::string& path);
  // May the page go: not modified, or saved, or the user said No.
  bool QuerySavePage(int index);
  // True when the page was written.
  bool SavePage(int index);
  bool SavePageAs(int index);
  // Save As for a page whose file is gone says so; when its folder went too, the dialog proposes the
  // name in the user's documents folder.
  void TellOfGoneFile(const TEditorClass& editor);
  void AddToMRU(const std::string& path);
  TRecentFiles& RecentFiles() { return RecentFiles_; }
  TEditorSettings& Settings() { return Settings_; }
  // Commands, menu items and the page captions follow the pages' state, the active page's file
  // looked up on disk again (whether it can be reloaded, whether it reads only).
  void UpdateControls();
  // The same once the caret moved: what the caret's place can change, the file on disk as the last
  // full refresh found it, so a keystroke does not touch the file system.
  void UpdateCaretControls();
  // The status bar's line, column and position of the active page's caret and its typing mode
  // (insert or overwrite); empty without a page.
  void UpdateCaretPanels();
  // Caps Lock and Num Lock as they are toggled now.
  void UpdateLockKeyPanels();

  // ---- Commands ----
  void FileNew();
  void FileOpen();
  void FileReload();
  void FileSave();
  void FileSaveAll();
  void FileSaveAs();
  // Opens the recent file at the index and takes it off the list.
  void ReopenFile(int index);
  void ClearRecentFiles();
  void RemoveObsoleteRecentFiles();
  void ToggleMultipleInstance();
  // The print dialog, then the active page printed; nothing when the dialog is cancelled.
  // The print dialog, then the active page.
  void FilePrint();
  // The active page at once, as the tool bar's button prints.
  void FilePrintNow();
  // The page's own print dialog, which prints a range of its pages and copies.
  void FilePrintPages();
  // The print dialog once, then every page from the first to the last.
  void FilePrintAll();
  void FilePrinterSetup();
  // The page layout dialog on the active page; a changed paper, margin or orientation reformats the
  // page and marks it modified.
  void FilePageSetup();
  // The print preview window on the active page, as it will print.
  void FilePrintPreview();
  // The thesaurus on the word at the caret (the chosen word replaces it, or is inserted when there
  // is none), and the definitions of that word (the chosen word replaces it).
  void LookupThesaurus();
  // The spelling dialog over the active page: the selection, then on request the rest. Closing a
  // page or the program while it runs waits until the check has ended.
  void SpellCheck();
  bool SpellChecking() const { return SpellChecking_; }
  // The spelling options dialog; a changed configuration is saved and reaches every page's checker.
  void SpellingOptions();
  void EditCustomDictionary();
  void LookupDefinitions();
  // The character table in the active document's font; the characters collected there go in at
  // the caret on Insert.
  void InsertCharacter();
  // Inserts at the active page's caret.
  void InsertText(const std::string& text);
  // The five date and time forms of the Insert menu (0 to 4), inserted at the caret as they read now.
  void InsertDateTime(int item);
  // The About box with the editor's name, version and copyright.
  void About();
  // The Options dialog; what the user confirms applies at once and is stored.
  void GeneralOptions();
  // The help file's contents and its index; the maker's web site in the browser (EBrowserError
  // when the shell refuses).
  void HelpContents();
  void HelpTopics();
  void HelpWebSite();
  // The maker's page of dictionaries to download, in the browser (EBrowserError when the shell
  // refuses).
  void DictionariesWebSite();
  // The application's help handler (F1 in any of the program's windows): the topic is shown from the
  // help file beside the program.
  static bool ApplicationHelp(int context);

  // ---- Edit, format and view commands ----
  // Runs a command as its menu item does; a command that needs a page raises "Please open or
  // select a file to perform this action." without one.
  void RunCommand(TEditorCommand command);
  TMenuItem* CommandItem(TEditorCommand command) const;
  // The message in the interface language, each "%s" replaced by the next of `names`.
  std::string MessageText(TEditorMessage message, std::initializer_list<std::string> names = {}) const;
  // The zoom list's text; setting it applies the zoom it asks for, kept within 10 to 500 per cent,
  // to the active page, but never counts as the user's choice of an item.
  const std::string& ZoomListText() const { return ZoomListText_; }
  void SetZoomListText(const std::string& text);
  // The user picked an item of the zoom list (0 "500%" ... 9 "Page Width", 10 "Full Page").
  void ZoomListItemChosen(int item);
  // The user's typed zoom, taken on Enter or when the list is left.
  void ZoomTextEntered(const std::string& text);
  // The Insert menu's Date/Time sub-menu, whose entries are the date and time now.
  TMenuItem* DateTimeMenu() const { return DateTimeMenu_; }
  TManagedThesaurus& ManagedThesaurus() { return *ManagedThesaurus_; }
  TManagedDefinitions& ManagedDefinitions() { return *ManagedDefinitions_; }

  // The program's start (the system's millisecond tick); the first idle pass measures the start-up
  // time from it.
  void SetStartTick(unsigned long tick) { StartTick_ = tick; }
  // Runs when the program has nothing else to do; the first pass ends the start-up, later passes
  // refresh the commands when the caret has moved since the last refresh.
  void ApplicationIdle();

  // The untitled pages made so far; never counts down, so no name comes twice in a run.
  int UntitledCount() const { return UntitledCount_; }

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void DoShow() override;
  void TakeForeground() override;

 private:
  void BuildMenus();
  void BuildEditMenu();
  void BuildViewMenu();
  void BuildInsertMenu();
  void BuildFormatMenu();
  void BuildHelpMenu();
  void CreateToolbars();
  // Letters and signs typed into the font size and zoom lists are dropped.
  void FilterNumberListKeys();
  // The font name and size lists apply through the Format commands.
  void BindFontLists();
  void ApplyFontName(const std::string& name);
  // The font name and size lists show the caret's font.
  void ShowCaretFont();
  // Applies the size the text asks for and shows it in the size list.
  void ApplyFontSize(const std::string& text);
  void CreateColorButtons();
  void FontColorAction();
  void HighlightColorAction();
  void FontColorChanged();
  void HighlightColorChanged();
  void ChooseNoHighlight();
  void ChooseAutomaticColor();
  void ChooseMoreColors(TBarColorCombo& list);
  // The buttons' pictures follow their lists after the current event (posted messages).
  void PostFontColorGlyph();
  void PostHighlightGlyph();
  // The picture of the button the message names shows its list's colour.
  void ShowColorGlyph(UINT message);
  void CreatePopupMenus();
  void OpenInBrowser(const std::string& address);
  void TranslateMenus();
  // The messages follow the interface language.
  void TranslateMessages();
  // The captions and tool tips of the bars' commands and the hints of the Format bar follow it.
  void TranslateBars();
  // The words of the status bar's caret panels follow it.
  void TranslateStatusBar();
  // The window's caption and the application's title: the active document's name, with the
  // read-only notice when its file read only at the last refresh; the program's name without a page.
  void UpdateCaption(bool hasPage);
  // The right button released over a page's editor or over the page tabs: that pop-up menu at the
  // mouse.
  void EditorMouseUp(TMouseButton button);
  void TabsMouseUp(TMouseButton button);
  TGlyphBarButton* AddBarButton(const std::string& caption, const char* glyph, std::function<void()> action,
                                std::function<bool()> enabled);
  // The Format bar's outline level buttons run Indent and Undent.
  void BindIndentButtons();
  // The Format bar's lists, held without windows while the window is made, get them.
  void GiveBarListsWindows();
  // The bar buttons follow the states of their commands, the Toolbars menu the bars shown.
  void UpdateBarButtons();
  void FillToolbarsMenu();
  TMenuItem* AddCommand(TMenuItem* parent, const std::string& caption, TEditorCommand command);
  // The check marks and enabled states of the Edit, View and Format commands.
  void UpdateCommandItems(bool hasPage);
  // The active page as the Format commands see it.
  TFormatTarget ActiveFormatTarget();
  // A style command from the menu or its key: the style switches as its button would.
  void ToggleStyle(WrtStyle bit);
  // In a focused edit box (a tool bar's), its own clipboard commands; else the active page's.
  void EditCut();
  void EditCopy();
  void EditPaste();
  void EditDelete();
  void EditSelectAll();
  // The find or the replace dialog, with a short selection as the text to find.
  void EditFind(bool replace);
  void EditFindNext();
  // The next occurrence of the QuickFind box's text; a short selection becomes that text unless the
  // user is typing into the box.
  void EditQuickFind();
  TBarEdit* CreateQuickFindBox();
  enum class ParagraphDialog { Paragraph, Bullets, Borders, Tabs };
  void RunParagraphDialog(ParagraphDialog dialog);
  void SetLayoutMode(TWPLayoutMode mode);
  void ZoomStep(bool in);
  void ApplyZoomText();
  // The zoom list shows the text; nothing is applied.
  void ShowZoomText(const std::string& text);
  void UpdateRulers();
  void FillDateTimeMenu();
  void CreateStatusPanels();
  void CreateRecentFilesDropDown(TBarButton& open);
  // The list's entries as the drop-down opens.
  void FillRecentFilesList();
  // A recent file as its entry shows it: whole, or shortened to the width the settings allow in the
  // window's font.
  std::string ShownRecentFile(const std::string& path) const;
  // The Open button's drop-down follows the list.
  void RecentFilesChanged();
  bool ShortCut(unsigned short key, TShiftState shift);
  // Ctrl+Tab and Ctrl+Shift+Tab, wrapping at either end.
  void SelectNextPage(bool forward);
  // A file another copy of the program handed over in a message it waits on: opened, and then the
  // other copy goes on (the message answered with `reply`) before any message about the file waits
  // for the user.
  void OpenHandedOverFile(const std::string& path, LRESULT reply);
  void ShowMissingFile();
  void RestoreInstance();
  void ClosePage();
  void CloseAllPages();
  // Gives the keyboard to the editor of the page shown.
  void FocusActivePage();
  void EditorChange(TObject* sender);
  // The status bar follows the caret at once; the commands and bars at the next idle pass.
  void CaretMoved();
  void ReadSettings();
  // Settings_ takes what the window's controls hold now (filters, folders, bars, tabs).
  void TakeWindowSettings();
  // The window's controls take Settings_.
  void ApplyWindowSettings();
  // The formatting dialogs' unit and every page's rulers follow the measurement setting.
  void ApplyMeasurementUnits();
  void SaveSettings();
  void LoadPlacement();
  void SavePlacement();
  void FormCloseQuery(bool& canClose);
  void FormClose();
  void ReportWriteFailure(const TEditorClass& editor);
  void PrintPage(int index);
  // A page that shows only part of its file becomes a new, modified document.
  void KeepPartRead(TEditorClass& editor);
  // Tells what a load's status means for the file: a part read, or a file that could not be read.
  void ReportUnreadFile(int status, const std::string& path);
  // Whether a printer is installed; tells the user when none is.
  bool PrinterInstalled();
  void SetUpSpelling();
  void SpellingConfigSaved();
  // Every page whose editor has no checker-while-typing gets one.
  void CreateLiveSpellers();
  // A close asked for while a check runs: run later (the message to post again), true when deferred.
  bool DeferWhileChecking(UINT message);
  int ShowBox(const std::string& text, unsigned flags);

  TEditorSettings Settings_;
  std::unique_ptr<TManagedThesaurus> ManagedThesaurus_;
  std::unique_ptr<TManagedDefinitions> ManagedDefinitions_;
  TRecentFiles RecentFiles_{9};
  TMenuItem* ReloadItem_ = nullptr;
  // The commands that act on the active page.
  std::vector<TMenuItem*> PageItems_;
  TMenuItem* MultipleInstanceItem_ = nullptr;
  TMenuItem* SaveItem_ = nullptr;
  TMenuItem* DateTimeMenu_ = nullptr;
  // One check item per tool bar, shown or hidden by it.
  TMenuItem* ToolbarsMenu_ = nullptr;
  std::vector<TMenuItem*> CommandItems_ =
      std::vector<TMenuItem*>(static_cast<std::size_t>(TEditorCommand::Count));
  std::vector<std::pair<TGlyphBarButton*, std::function<bool()>>> BarButtons_;
  // The guard flag: set while the program itself writes the lists (the refresh, the window's
  // making), so their handlers leave the text alone.
  bool ListsGuarded_ = false;
  // The highlight list's re-entry flag (its handler writes near black in place of black).
  bool HighlightReentry_ = false;
  std::string ZoomListText_ = "100%";
  TZoomSteps ZoomSteps_;
  // True while the program itself writes the zoom list's text.
  bool SettingZoomText_ = false;
  std::string MissingFileName_;
  // After the name of a document whose file reads only, in the interface language.
  std::string ReadOnlyNotice_ = " [Read-Only]";
  // The words of the caret's panels (line, column, insert and overtype), in the interface language.
  std::array<std::string, 4> StatusWords_;
  // The messages the window shows, in the interface language.
  std::array<std::string, static_cast<std::size_t>(TEditorMessage::Count)> Messages_;
  // The language of the menus' captions on the bar: they are written in the first.
  int MenuBarLanguage_ = 1;
  // The start-up time, after the caption when the settings ask for it.
  std::string LoadingTimeNotice_;
  int UntitledCount_ = 0;
  bool Closing_ = false;
  bool FirstIdle_ = true;
  // The stored state, which applies once the window shows.
  bool StartMaximized_ = false;
  // Made for the program's start: the Format bar's lists wait for their windows until the page
  // shows.
  bool PageFirst_ = false;
  bool ListWindowsGiven_ = false;
  // While ShowStartPage shows the window.
  bool ShowingPageFirst_ = false;
  // The caret moved since the commands were last refreshed.
  bool CaretStateStale_ = false;
  // A page made before the window showed waits for the start's document.
  bool StartPageWaiting_ = false;
  TClipboardTextWatch ClipboardText_;
  // The active page's file reads only, as the last refresh found it on disk.
  bool PageFileReadOnly_ = false;
  bool SpellChecking_ = false;
  UINT DeferredClose_ = 0;
  unsigned long StartTick_ = 0;
};
