#include <gtest/gtest.h>

#include <limits>

#include "base/exception.h"
#include "base/file_stream.h"
#include "base/memory_stream.h"
#include "base/safe_save.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(MemoryStream, ReadWriteAndSeek) {
  TMemoryStream stream;
  stream.WriteString("hello");
  EXPECT_EQ(stream.Size(), 5);
  EXPECT_EQ(stream.Position(), 5);
  stream.SetPosition(1);
  EXPECT_EQ(stream.ReadString(3), "ell");
  EXPECT_EQ(stream.Seek(-2, TSeekOrigin::soEnd), 3);
  EXPECT_EQ(stream.ReadToEnd(), "lo");
  char c;
  EXPECT_EQ(stream.Read(&c, 1), 0u);
  EXPECT_THROW(stream.ReadBuffer(&c, 1), EReadError);
  EXPECT_THROW(stream.Seek(-1, TSeekOrigin::soBeginning), EStreamError);
}

TEST(MemoryStream, WritingPastTheEndFillsTheGapWithZeros) {
  TMemoryStream stream("ab");
  stream.SetPosition(4);
  stream.WriteString("z");
  EXPECT_EQ(stream.View(), std::string_view("ab\0\0z", 5));
  stream.SetSize(1);
  EXPECT_EQ(stream.Position(), 1);
  EXPECT_EQ(stream.View(), "a");
}

TEST(MemoryStream, ReadStringOfAnImpossibleCountFailsWithoutAllocating) {
  TMemoryStream stream("abc");
  EXPECT_THROW(stream.ReadString(std::numeric_limits<std::size_t>::max() / 2), EReadError);
  EXPECT_EQ(stream.Position(), 0);
}

TEST(MemoryStream, CopyFromCopiesAWholeSourceOrAPart) {
  TMemoryStream source("0123456789");
  TMemoryStream target;
  source.SetPosition(7);
  EXPECT_EQ(target.CopyFrom(source, 0), 10);
  EXPECT_EQ(target.View(), "0123456789");
  source.SetPosition(2);
  TMemoryStream part;
  part.CopyFrom(source, 3);
  EXPECT_EQ(part.View(), "234");
  source.SetPosition(8);
  EXPECT_THROW(part.CopyFrom(source, 5), EReadError);
}

TEST(FileStream, CreateWriteReopenAndRead) {
  TTempFolder folder;
  std::string name = folder.File("data.bin");
  {
    TFileStream file(name, TFileMode::fmCreate);
    file.WriteString("abcdef");
    file.SetPosition(2);
    // A read right after a write must see the file, not stale buffer state.
    EXPECT_EQ(file.ReadString(2), "cd");
    file.WriteString("XY");
    EXPECT_EQ(file.Size(), 6);
    file.Close();
  }
  TFileStream file(name, TFileMode::fmOpenRead);
  EXPECT_EQ(file.Size(), 6);
  EXPECT_EQ(file.ReadToEnd(), "abcdXY");
  EXPECT_EQ(file.Write("q", 1), 0u);
}

TEST(FileStream, SetSizeCutsTheFile) {
  TTempFolder folder;
  std::string name = folder.File("cut.bin");
  TFileStream file(name, TFileMode::fmCreate);
  file.WriteString("0123456789");
  file.SetSize(4);
  EXPECT_EQ(file.Size(), 4);
  EXPECT_EQ(file.Position(), 4);
  file.SetPosition(0);
  EXPECT_EQ(file.ReadToEnd(), "0123");
}

TEST(FileStream, OpeningFailuresRaiseTheirClass) {
  TTempFolder folder;
  EXPECT_THROW(TFileStream(folder.File("missing.txt"), TFileMode::fmOpenRead), EFOpenError);
  EXPECT_THROW(TFileStream(folder.File("missing.txt"), TFileMode::fmOpenReadWrite), EFOpenError);
  EXPECT_THROW(TFileStream(folder.File("no/such/dir/x.txt"), TFileMode::fmCreate), EFCreateError);
  EXPECT_THROW(TFileStream(folder.Path(), TFileMode::fmOpenRead), EFOpenError) << "a folder is not a file";
}

TEST(MemoryStream, LoadsAndSavesFiles) {
  TTempFolder folder;
  std::string name = folder.File("m.bin");
  TMemoryStream out(std::string_view("x\0y", 3));
  out.SaveToFile(name);
  TMemoryStream in;
  in.LoadFromFile(name);
  EXPECT_EQ(in.View(), std::string_view("x\0y", 3));
  EXPECT_THROW(in.LoadFromFile(folder.File("none")), EFOpenError);
  EXPECT_EQ(in.Size(), 3) << "a failed load keeps the old content";
}

}  // namespace
