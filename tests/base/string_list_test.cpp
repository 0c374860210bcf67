#include "base/string_list.h"

#include <gtest/gtest.h>

#include "base/code_page.h"
#include "base/exception.h"
#include "base/memory_stream.h"
#include "tests/support/string_items.h"
#include "tests/support/temp_folder.h"

namespace {

using TItems = std::vector<std::string>;

TEST(StringList, SortedListKeepsOrderAndHandlesDuplicates) {
  struct TRow {
    TDuplicates Duplicates;
    bool CaseSensitive;
    TItems Expected;
  };
  const TRow rows[] = {
      {TDuplicates::dupIgnore, false, {"apple", "Banana", "cherry"}},
      // An accepted duplicate goes before the equal items already there.
      {TDuplicates::dupAccept, false, {"apple", "banana", "Banana", "cherry"}},
      {TDuplicates::dupIgnore, true, {"Banana", "apple", "banana", "cherry"}},
  };
  for (const auto& row : rows) {
    TStringList list;
    list.SetCaseSensitive(row.CaseSensitive);
    list.SetSorted(true);
    list.Duplicates = row.Duplicates;
    for (const char* s : {"cherry", "Banana", "apple", "banana"}) list.Add(s);
    EXPECT_EQ(Items(list), row.Expected);
  }
}

TEST(StringList, FindAndIndexOf) {
  TStringList list;
  for (const char* s : {"delta", "alpha", "Charlie"}) list.Add(s);
  EXPECT_EQ(list.IndexOf("CHARLIE"), 2) << "unsorted lists search in order";
  list.SetSorted(true);
  EXPECT_EQ(Items(list), (TItems{"alpha", "Charlie", "delta"}));
  int index = -1;
  EXPECT_TRUE(list.Find("DELTA", index));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(list.Find("bravo", index));
  EXPECT_EQ(index, 1) << "where it would go";
  EXPECT_FALSE(list.Find("zulu", index));
  EXPECT_EQ(index, 3);
  EXPECT_EQ(list.IndexOf("bravo"), -1);
  list.SetCaseSensitive(true);
  EXPECT_EQ(list.IndexOf("charlie"), -1);
  EXPECT_EQ(list.IndexOf("Charlie"), 0) << "re-sorted by byte value";
}

TEST(StringList, DuplicateErrorAndSortedRestrictions) {
  TStringList list;
  list.SetSorted(true);
  list.Duplicates = TDuplicates::dupError;
  list.Add("a");
  EXPECT_THROW(list.Add("A"), EStringListError);
  EXPECT_THROW(list.Insert(0, "b"), EStringListError);
  EXPECT_THROW(list.Put(0, "b"), EStringListError);
  EXPECT_EQ(list.Add("b"), 1);
}

TEST(StringList, SortedCompareFollowsTheCodePage) {
  TCodePageScope cyrillic(1251);
  TStringList list;
  list.SetSorted(true);
  list.Add("\xC1");  // capital be
  list.Add("\xE0");  // small a
  EXPECT_EQ(Items(list), (TItems{"\xE0", "\xC1"}));
  EXPECT_EQ(list.IndexOf("\xC0"), 0);
}

TEST(StringList, IndexErrors) {
  TStringList list;
  list.Add("x");
  EXPECT_THROW(list.Get(1), EStringListError);
  EXPECT_THROW(list.Get(-1), EStringListError);
  EXPECT_THROW(list.Delete(1), EStringListError);
  EXPECT_THROW(list.Insert(2, "y"), EStringListError);
  EXPECT_THROW(list.GetObject(1), EStringListError);
  EXPECT_THROW(list.Exchange(0, 1), EStringListError);
  EXPECT_THROW(list.Move(0, 1), EStringListError);
  list.Insert(1, "y");
  EXPECT_EQ(Items(list), (TItems{"x", "y"}));
}

TEST(StringList, TextSplitsAtEveryKindOfLineBreak) {
  struct TRow {
    const char* Text;
    TItems Expected;
  };
  const TRow rows[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\n\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"a\n\r", {"a", ""}},
      {"a\r\n\r\n", {"a", ""}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::PrintToString(std::string(row.Text)));
    TStringList list;
    list.SetText(row.Text);
    EXPECT_EQ(Items(list), row.Expected);
  }
  TStringList list;
  list.SetText("one\ntwo");
  EXPECT_EQ(list.Text(), "one\r\ntwo\r\n");
}

TEST(StringList, CommaTextRoundTrips) {
  struct TRow {
    TItems Items;
    const char* Text;
  };
  const TRow rows[] = {
      {{"a", "b"}, "a,b"},
      {{"two words", "x"}, "\"two words\",x"},
      {{"say \"hi\"", "c,d"}, "\"say \"\"hi\"\"\",\"c,d\""},
      {{"a", "", "b"}, "a,,b"},
      {{""}, "\"\""},
      {{}, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Text);
    TStringList list;
    for (const auto& s : row.Items) list.Add(s);
    EXPECT_EQ(list.CommaText(), row.Text);
    TStringList back;
    back.SetCommaText(row.Text);
    EXPECT_EQ(Items(back), row.Items);
  }
}

TEST(StringList, DelimitedTextParsing) {
  struct TRow {
    const char* Text;
    char Delimiter;
    bool Strict;
    TItems Expected;
  };
  const TRow rows[] = {
      {"a b,c", ',', false, {"a", "b", "c"}},
      {"a b,c", ',', true, {"a b", "c"}},
      {" a , b ", ',', false, {"a", "b"}},
      {"a;b;", ';', true, {"a", "b", ""}},
      {"\"x;y\"z;w", ';', true, {"x;yz", "w"}},
      {"\"open", ',', false, {"open"}},
      // A control character as delimiter is still a delimiter, not a blank to skip.
      {"a\x01", '\x01', false, {"a", ""}},
      {"a\x01\x01"
       "b",
       '\x01',
       false,
       {"a", "", "b"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Text);
    TStringList list;
    list.Delimiter = row.Delimiter;
    list.StrictDelimiter = row.Strict;
    list.SetDelimitedText(row.Text);
    EXPECT_EQ(Items(list), row.Expected);
  }
}

TEST(StringList, NamesAndValues) {
  TStringList list;
  list.SetText("Language=9\r\nname=value=with=equals\r\nplain");
  EXPECT_EQ(list.Values("LANGUAGE"), "9");
  EXPECT_EQ(list.Values("Name"), "value=with=equals");
  EXPECT_EQ(list.Values("plain"), "");
  EXPECT_EQ(list.Names(2), "");
  EXPECT_EQ(list.IndexOfName("name"), 1);
  list.SetValue("language", "25");
  EXPECT_EQ(list[0], "language=25");
  list.SetValue("New", "1");
  EXPECT_EQ(list.Count(), 4);
  list.SetValue("NAME", "");
  EXPECT_EQ(Items(list), (TItems{"language=25", "plain", "New=1"}));
}

TEST(StringList, ChangeEventsFireOnceForAnUpdate) {
  TStringList list;
  int changing = 0, changed = 0;
  list.OnChanging = [&](TObject* sender) {
    EXPECT_EQ(sender, &list);
    ++changing;
  };
  list.OnChange = [&](TObject*) { ++changed; };
  list.Add("a");
  EXPECT_EQ(changed, 1);
  {
    TStringsUpdate update(list);
    list.SetCommaText("x,y,z");
    list.Delete(0);
    EXPECT_EQ(changed, 1);
  }
  EXPECT_EQ(changing, 2);
  EXPECT_EQ(changed, 2);
  try {
    TStringsUpdate update(list);
    list.Get(10);
  } catch (const EStringListError&) {
  }
  EXPECT_EQ(list.UpdateCount(), 0) << "the guard ends the update even on an exception";
}

TEST(StringList, OwnedObjectsAreFreedWithTheirItems) {
  static int alive = 0;
  struct TCounted : TObject {
    TCounted() { ++alive; }
    ~TCounted() override { --alive; }
  };
  {
    TStringList list(true);
    list.AddObject("a", new TCounted);
    list.AddObject("b", new TCounted);
    list.AddObject("c", new TCounted);
    list.Delete(0);
    EXPECT_EQ(alive, 2);
    list.PutObject(0, new TCounted);
    EXPECT_EQ(alive, 2);
  }
  EXPECT_EQ(alive, 0);
  {
    // An ignored duplicate does not replace the item's object, and the list does not take the new one.
    TStringList sorted(true);
    sorted.SetSorted(true);
    TCounted* first = new TCounted;
    sorted.AddObject("x", first);
    TCounted second;
    EXPECT_EQ(sorted.AddObject("X", &second), 0);
    EXPECT_EQ(sorted.GetObject(0), first);
    EXPECT_EQ(sorted.Count(), 1);
  }
  EXPECT_EQ(alive, 0);
  TStringList borrowing;
  TCounted kept;
  borrowing.AddObject("k", &kept);
  borrowing.Clear();
  EXPECT_EQ(alive, 1);
}

TEST(StringList, SortCustomSortMoveExchangeAssign) {
  TStringList list;
  list.SetCommaText("b,C,a");
  list.Sort();
  EXPECT_EQ(list.CommaText(), "a,b,C");
  list.SetCommaText("a,bb,ccc,dd");
  // Longest first; equal lengths keep their order.
  list.CustomSort([](const TStringList& l, int a, int b) {
    return static_cast<int>(l[b].size()) - static_cast<int>(l[a].size());
  });
  EXPECT_EQ(list.CommaText(), "ccc,bb,dd,a");
  list.Move(0, 3);
  EXPECT_EQ(list.CommaText(), "bb,dd,a,ccc");
  TObject marker;
  list.PutObject(0, &marker);
  list.Exchange(0, 2);
  EXPECT_EQ(list.CommaText(), "a,dd,bb,ccc");
  EXPECT_EQ(list.GetObject(2), &marker);
  TStringList copy;
  copy.Add("old");
  copy.Assign(list);
  EXPECT_TRUE(copy.Equals(list));
  EXPECT_EQ(copy.IndexOfObject(&marker), 2);
  copy.Assign(copy);
  EXPECT_EQ(copy.Count(), 4);
}

TEST(StringList, LoadsAndSavesFiles) {
  TTempFolder folder;
  TStringList list;
  list.SetCommaText("one,two");
  list.SaveToFile(folder.File("list.txt"));
  TStringList back;
  back.LoadFromFile(folder.File("list.txt"));
  EXPECT_TRUE(back.Equals(list));
  TMemoryStream stream;
  back.SaveToStream(stream);
  EXPECT_EQ(stream.View(), "one\r\ntwo\r\n");
}

}  // namespace
