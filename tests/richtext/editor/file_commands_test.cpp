#include "richtext/editor/file_commands.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/richtext/editor/scripted_file_dialogs.h"

namespace {

// An editor over a folder of named files: a load takes a file's text (or fails as the file says),
// a save writes it. Everything the commands do shows in its fields.
class TFakeEditor : public TFileCommandTarget {
 public:
  bool ReadOnlyText = false;
  bool ChangeAllowed = true;
  bool IsModified = false;
  std::string Text = "old text";
  std::string Name = "old.rtf";
  std::string LoadFormat = "AUTO";
  std::string SaveFormat = "RTF";
  // A file's content, or a status its read or write answers: "!3" reads in part, "!5" fails,
  // "!throw" throws.
  std::map<std::string, std::string> Files;
  std::uint8_t WriteStatus = FileStatus::kDone;
  std::vector<std::string> Written;  // "name as FORMAT"

  bool ReadOnly() override { return ReadOnlyText; }
  bool Changing() override { return ChangeAllowed && !ReadOnlyText; }
  bool Modified() override { return IsModified; }
  void SetModified(bool value) override { IsModified = value; }
  std::string LastFilename() override { return Name; }
  void SetLastFilename(const std::string& name) override { Name = name; }
  std::string TextLoadFormat() override { return LoadFormat; }
  std::string TextSaveFormat() override { return SaveFormat; }
  void SetTextSaveFormat(const std::string& format) override { SaveFormat = format; }
  std::string InitialDir() override { return "C:\\Docs"; }
  bool FileExists(const std::string& name) override { return Files.count(name) != 0; }
  std::uint8_t LoadFile(const std::string& name) override {
    const auto file = Files.find(name);
    if (file == Files.end()) return FileStatus::kFailed;
    if (file->second == "!throw") throw std::runtime_error("disk gone");
    if (file->second == "!5") return FileStatus::kFailed;
    if (file->second == "!3") {
      Text = "part";
      return FileStatus::kReadPartly;
    }
    Text = file->second;
    return FileStatus::kDone;
  }
  std::uint8_t SaveFile(const std::string& name, const std::string& format) override {
    if (WriteStatus == 99) throw std::runtime_error("disk full");
    if (WriteStatus != FileStatus::kDone) return WriteStatus;
    Files[name] = Text;
    Written.push_back(name + " as " + format);
    return FileStatus::kDone;
  }
};

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

TEST(FileCommandsTest, OpenTakesANameOnlyForAWholeReadAndKeepsTheTextWhenTheReadFails) {
  struct TCase {
    const char* Name;
    bool ReadOnly;
    bool Modified;
    TSaveChangesAnswer Changes;
    const char* Picked;  // nullptr: the user cancels the open dialog
    std::uint8_t Status;
    const char* Text;
    const char* FileName;
    bool ModifiedAfter;
    const char* Asked;
  };
  using A = TSaveChangesAnswer;
  for (const TCase& c : {
           TCase{"whole read", false, false, A::No, "C:\\a.rtf", 0, "new text", "C:\\a.rtf", false, "open"},
           TCase{"read in part", false, false, A::No, "C:\\part.rtf", 3, "part", "", false, "open"},
           TCase{"read fails", false, false, A::No, "C:\\bad.rtf", 5, "old text", "old.rtf", false, "open"},
           TCase{"reader throws", false, false, A::No, "C:\\gone.rtf", 5, "old text", "old.rtf", false,
                 "open"},
           TCase{"open cancelled", false, false, A::No, nullptr, 1, "old text", "old.rtf", false, "open"},
           TCase{"read only", true, false, A::No, "C:\\a.rtf", 4, "old text", "old.rtf", false, ""},
           // A modified text is asked about before the dialog.
           TCase{"modified, not saved", false, true, A::No, "C:\\a.rtf", 0, "new text", "C:\\a.rtf", false,
                 "save changes?, open"},
           TCase{"modified, cancelled", false, true, A::Cancel, "C:\\a.rtf", 1, "old text", "old.rtf", true,
                 "save changes?"},
           TCase{"modified, saved first", false, true, A::Yes, "C:\\a.rtf", 0, "new text", "C:\\a.rtf", false,
                 "save changes?, open"},
           TCase{"modified, read fails", false, true, A::No, "C:\\bad.rtf", 5, "old text", "old.rtf", true,
                 "save changes?, open"},
       }) {
    TFakeEditor editor;
    editor.ReadOnlyText = c.ReadOnly;
    editor.IsModified = c.Modified;
    editor.Files = {
        {"C:\\a.rtf", "new text"}, {"C:\\part.rtf", "!3"}, {"C:\\bad.rtf", "!5"}, {"C:\\gone.rtf", "!throw"}};
    TScriptedDialogs dialogs;
    dialogs.ChangesAnswer = c.Changes;
    if (c.Picked != nullptr) dialogs.OpenAnswer = TFileChoice{c.Picked, ffRtf};
    TFileCommands commands(editor, dialogs);
    EXPECT_EQ(commands.Open(), c.Status) << c.Name;
    EXPECT_EQ(editor.Text, c.Text) << c.Name;
    EXPECT_EQ(editor.Name, c.FileName) << c.Name;
    EXPECT_EQ(editor.IsModified, c.ModifiedAfter) << c.Name;
    EXPECT_EQ(Joined(dialogs.Asked), c.Asked) << c.Name;
    EXPECT_FALSE(commands.OpenDialogShowing()) << c.Name;
  }
}

TEST(FileCommandsTest, OpenStartsWithTheFilterOfTheLoadFormatInTheInitialFolder) {
  for (const auto& [format, filter] : std::vector<std::pair<std::string, int>>{
           {"HTML", ffHtml}, {"html", ffHtml}, {"ANSI", ffText}, {"RTF", ffRtf}, {"AUTO", ffRtf}}) {
    TFakeEditor editor;
    editor.LoadFormat = format;
    TScriptedDialogs dialogs;
    TFileCommands(editor, dialogs).Open();
    EXPECT_EQ(dialogs.LastRequest.FilterIndex, filter) << format;
    EXPECT_EQ(dialogs.LastRequest.InitialDir, "C:\\Docs");
    EXPECT_NE(dialogs.LastRequest.Filter.find("|*.RTF|"), std::string::npos);
  }
}

TEST(FileCommandsTest, SaveAsAddsTheFilterExtensionWritesItsFormatAndAsksBeforeReplacingAFile) {
  struct TCase {
    const char* Typed;  // nullptr: the user cancels
    int Filter;
    bool Exists;
    bool Overwrite;
    std::uint8_t WriteStatus;  // 99 throws
    std::uint8_t Status;
    const char* Name;
    const char* Written;
    const char* Asked;
  };
  for (const TCase& c : {
           TCase{"C:\\letter", ffHtml, false, true, 0, 0, "C:\\letter.HTM", "C:\\letter.HTM as HTML",
                 "save as"},
           TCase{"C:\\letter", ffText, false, true, 0, 0, "C:\\letter.TXT", "C:\\letter.TXT as ANSI",
                 "save as"},
           TCase{"C:\\letter", ffRtf, false, true, 0, 0, "C:\\letter.RTF", "C:\\letter.RTF as RTF",
                 "save as"},
           TCase{"C:\\letter", ffAll, false, true, 0, 0, "C:\\letter.RTF", "C:\\letter.RTF as RTF",
                 "save as"},
           // A name typed with an extension stays; an extension of ours picks the writer.
           TCase{"C:\\letter.doc", ffHtml, false, true, 0, 0, "C:\\letter.doc", "C:\\letter.doc as HTML",
                 "save as"},
           TCase{"C:\\page.htm", ffRtf, false, true, 0, 0, "C:\\page.htm", "C:\\page.htm as HTML", "save as"},
           TCase{"C:\\notes.txt", ffAll, false, true, 0, 0, "C:\\notes.txt", "C:\\notes.txt as ANSI",
                 "save as"},
           TCase{"C:\\notes.log", ffAll, false, true, 0, 0, "C:\\notes.log", "C:\\notes.log as RTF",
                 "save as"},
           // An existing file is asked about, also when the extension was added here.
           TCase{"C:\\letter", ffHtml, true, true, 0, 0, "C:\\letter.HTM", "C:\\letter.HTM as HTML",
                 "save as, overwrite C:\\letter.HTM?"},
           TCase{"C:\\letter", ffHtml, true, false, 0, 1, "", "", "save as, overwrite C:\\letter.HTM?"},
           TCase{nullptr, ffRtf, false, true, 0, 1, "", "", "save as"},
           TCase{"C:\\letter.rtf", ffRtf, false, true, 5, 5, "", "", "save as"},
           TCase{"C:\\letter.rtf", ffRtf, false, true, 99, 5, "", "", "save as"},
       }) {
    const std::string label = c.Typed != nullptr ? c.Typed : "cancel";
    TFakeEditor editor;
    editor.IsModified = true;
    editor.WriteStatus = c.WriteStatus;
    if (c.Exists) editor.Files["C:\\letter.HTM"] = "the old file";
    TScriptedDialogs dialogs;
    dialogs.OverwriteAnswer = c.Overwrite;
    if (c.Typed != nullptr) dialogs.SaveAnswer = TFileChoice{c.Typed, c.Filter};
    std::string name = "stale";
    EXPECT_EQ(TFileCommands(editor, dialogs).SaveAs(name), c.Status) << label;
    EXPECT_EQ(name, c.Name) << label;
    EXPECT_EQ(Joined(editor.Written), c.Written) << label;
    EXPECT_EQ(Joined(dialogs.Asked), c.Asked) << label;
    EXPECT_EQ(editor.IsModified, c.Status != 0) << label;
    EXPECT_EQ(editor.Name, c.Status == 0 ? c.Name : "old.rtf") << label;
    if (c.Exists && !c.Overwrite) {
      EXPECT_EQ(editor.Files["C:\\letter.HTM"], "the old file");
    }
  }
}

TEST(FileCommandsTest, SaveAsStartsWithTheFilterOfTheSaveFormatAndALaterSaveKeepsTheChosenFormat) {
  TFakeEditor editor;
  editor.SaveFormat = "ANSI";
  TScriptedDialogs dialogs;
  dialogs.SaveAnswer = TFileChoice{"C:\\page", ffHtml};
  TFileCommands commands(editor, dialogs);
  std::string name;
  ASSERT_EQ(commands.SaveAs(name), 0);
  EXPECT_EQ(dialogs.LastRequest.FilterIndex, ffText);
  editor.IsModified = true;
  EXPECT_EQ(commands.Save(), 0);
  EXPECT_EQ(Joined(editor.Written), "C:\\page.HTM as HTML, C:\\page.HTM as HTML");
  EXPECT_FALSE(editor.IsModified);
}

TEST(FileCommandsTest, QuerySaveChangesAnswersDoneOnlyWhenNothingIsLost) {
  struct TCase {
    const char* Name;
    bool Modified;
    const char* LastName;
    TSaveChangesAnswer Answer;
    bool SaveAsPicks;
    std::uint8_t WriteStatus;
    std::uint8_t Status;
    const char* Asked;
  };
  using A = TSaveChangesAnswer;
  for (const TCase& c : {
           TCase{"not modified", false, "old.rtf", A::Cancel, true, 0, 0, ""},
           TCase{"no", true, "old.rtf", A::No, true, 0, 0, "save changes?"},
           TCase{"cancel", true, "old.rtf", A::Cancel, true, 0, 1, "save changes?"},
           TCase{"yes, saved", true, "old.rtf", A::Yes, true, 0, 0, "save changes?"},
           TCase{"yes, write fails", true, "old.rtf", A::Yes, true, 5, 5, "save changes?"},
           // Without a name, Yes asks for one; cancelling that answers "not done".
           TCase{"yes, save as cancelled", true, "", A::Yes, false, 0, 1, "save changes?, save as"},
           TCase{"yes, save as", true, "", A::Yes, true, 0, 0, "save changes?, save as"},
       }) {
    TFakeEditor editor;
    editor.IsModified = c.Modified;
    editor.Name = c.LastName;
    editor.WriteStatus = c.WriteStatus;
    TScriptedDialogs dialogs;
    dialogs.ChangesAnswer = c.Answer;
    if (c.SaveAsPicks) dialogs.SaveAnswer = TFileChoice{"C:\\new.rtf", ffRtf};
    EXPECT_EQ(TFileCommands(editor, dialogs).QuerySaveChanges(), c.Status) << c.Name;
    EXPECT_EQ(Joined(dialogs.Asked), c.Asked) << c.Name;
  }
}

}  // namespace
