#include "base/byte_reader.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/byte_writer.h"
#include "base/exception.h"

namespace {

TEST(ByteReader, ReadsLittleEndianValuesWrittenByTheWriter) {
  TByteWriter writer;
  writer.U8(0xAB);
  writer.U16(0x1234);
  writer.U32(0xDEADBEEF);
  writer.U64(0x0102030405060708ull);
  writer.I32(-5);
  writer.Chars("hi");
  writer.U8(0);
  writer.Zeros(2);
  TByteReader reader(writer.View());
  EXPECT_EQ(reader.U8(), 0xAB);
  EXPECT_EQ(reader.U16(), 0x1234);
  EXPECT_EQ(reader.U32(), 0xDEADBEEFu);
  EXPECT_EQ(reader.U64(), 0x0102030405060708ull);
  EXPECT_EQ(reader.I32(), -5);
  EXPECT_EQ(reader.CString(10), "hi");
  EXPECT_EQ(reader.Remaining(), 2u);
  EXPECT_EQ(reader.U16(), 0);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(writer.Data()[1], 0x34) << "low byte first";
}

TEST(ByteReader, ReadsPastTheEndRaiseAndKeepThePosition) {
  const std::uint8_t bytes[] = {1, 2, 3};
  TByteReader reader{std::span<const std::uint8_t>(bytes)};
  reader.Skip(2);
  EXPECT_THROW(reader.U16(), EReadError);
  EXPECT_THROW(reader.U32(), EReadError);
  EXPECT_THROW(reader.Bytes(2), EReadError);
  EXPECT_THROW(reader.Skip(2), EReadError);
  EXPECT_EQ(reader.Position(), 2u);
  EXPECT_EQ(reader.U8(), 3);
  EXPECT_THROW(reader.U8(), EReadError);
  EXPECT_THROW(reader.Seek(4), EReadError);
  reader.Seek(3);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ByteReader, HugeOffsetsAndCountsDoNotWrapAround) {
  const std::uint8_t bytes[] = {1, 2, 3, 4};
  TByteReader reader{std::span<const std::uint8_t>(bytes)};
  constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
  EXPECT_THROW(reader.U32At(kMax - 1), EReadError);
  EXPECT_THROW(reader.U16At(3), EReadError);
  EXPECT_THROW(reader.BytesAt(2, kMax), EReadError);
  EXPECT_THROW(reader.BytesAt(kMax, 1), EReadError);
  EXPECT_THROW(reader.Skip(kMax), EReadError);
  EXPECT_FALSE(reader.CanRead(kMax));
  EXPECT_EQ(reader.U32At(0), 0x04030201u);
  EXPECT_EQ(reader.BytesAt(4, 0).size(), 0u);
}

TEST(ByteReader, UnterminatedStringRaises) {
  TByteReader reader(std::string_view("abcdef"));
  EXPECT_THROW(reader.CString(3), EReadError);
  EXPECT_THROW(reader.CString(100), EReadError);
  EXPECT_EQ(reader.Position(), 0u);
  TByteReader empty;
  EXPECT_THROW(empty.CString(1), EReadError);
}

TEST(ByteWriter, PatchesInPlaceAndRefusesPastTheEnd) {
  TByteWriter writer;
  writer.U32(0);
  writer.U16(0);
  writer.PatchU32(0, 0x11223344);
  writer.PatchU16(4, 0x5566);
  EXPECT_EQ(TByteReader(writer.View()).U32At(0), 0x11223344u);
  EXPECT_EQ(TByteReader(writer.View()).U16At(4), 0x5566);
  EXPECT_THROW(writer.PatchU32(3, 1), EWriteError);
  EXPECT_THROW(writer.PatchU16(std::numeric_limits<std::size_t>::max(), 1), EWriteError);
}

}  // namespace
