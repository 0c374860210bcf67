#include "reference/wl_database.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/exception.h"
#include "base/file_stream.h"
#include "reference/wl_error.h"

namespace {

constexpr const char* kOpenFileMessage = "Cannot change open database file";

// The rights notice of the lexical data and of the format, padded with blanks to its fixed size.
constexpr std::string_view kNotice =
    "Definitions database of the Kesto word tools. The synsets, definitions, index words and word "
    "forms in this file are derived from WordNet 3.0, Copyright 2006 by Princeton University. All "
    "rights reserved. WordNet is used under the WordNet 3.0 license, which grants permission to use, "
    "copy, modify and distribute it for any purpose without fee or royalty. THE DATA IS PROVIDED "
    "\"AS IS\" AND PRINCETON UNIVERSITY MAKES NO REPRESENTATIONS OR WARRANTIES, EXPRESS OR IMPLIED. "
    "The name of Princeton University may not be used in advertising or publicity pertaining to "
    "distribution of the data.";
static_assert(kNotice.size() <= TWLDatabase::kNoticeSize);

std::string ReadExactly(TStream& stream, std::int64_t position, std::size_t count) {
  std::string bytes(count, '\0');
  stream.SetPosition(position);
  if (stream.Read(bytes.data(), count) != count) throw EWLError(kDamagedDatabaseMessage);
  return bytes;
}

}  // namespace

TWLDatabase::TWLDatabase() : Result(std::make_unique<TWordLookup>(*this)) {}

TWLDatabase::~TWLDatabase() = default;

void TWLDatabase::SetFileName(const std::string& name) {
  if (OpenCount != 0) throw EWLError(kOpenFileMessage);
  if (name == FileName) return;
  // Nothing read from the old file may be taken for the new one.
  Result->Clear();
  Index.reset();
  Morpher.reset();
  IndexStart = 0;
  TailStart = 0;
  SectionEnd.fill(0);
  LastWord.clear();
  FileName = name;
}

void TWLDatabase::OpenFile(bool readWrite) {
  if (OpenCount == 0) {
    Stream = std::make_unique<TFileStream>(FileName,
                                           readWrite ? TFileMode::fmOpenReadWrite : TFileMode::fmOpenRead);
  }
  ++OpenCount;
}

void TWLDatabase::CloseFile() {
  if (OpenCount == 0) return;
  if (--OpenCount == 0) Stream.reset();
}

void TWLDatabase::LoadTail() {
  if (Index) return;
  TWLDatabaseOpen open(*this);
  const std::int64_t size = Stream->Size();
  if (size < static_cast<std::int64_t>(kTrailerSize)) throw EWLError(kDamagedDatabaseMessage);
  const std::int64_t trailerStart = size - static_cast<std::int64_t>(kTrailerSize);
  const std::string trailerBytes = ReadExactly(*Stream, trailerStart, kTrailerSize);
  TByteReader trailer(trailerBytes);
  const std::int32_t indexStart = trailer.I32();
  const std::int32_t tailStart = trailer.I32();
  std::array<std::int32_t, kSectionCount> sectionEnd{};
  std::int32_t previous = 0;
  for (std::int32_t& end : sectionEnd) {
    end = trailer.I32();
    if (end < previous) throw EWLError(kDamagedDatabaseMessage);
    previous = end;
  }
  if (indexStart < previous || tailStart < indexStart || tailStart > trailerStart) {
    throw EWLError(kDamagedDatabaseMessage);
  }
  const std::string tail =
      ReadExactly(*Stream, tailStart, static_cast<std::size_t>(trailerStart - tailStart));
  auto index = std::make_unique<TIndexLookup>(*this);
  index->IndexSize = tailStart - indexStart;
  std::unique_ptr<TWordMorpher> morpher;
  try {
    TByteReader reader(tail);
    index->ReadDirectory(reader);
    morpher = std::make_unique<TWordMorpher>(reader);
  } catch (const EReadError&) {
    throw EWLError(kDamagedDatabaseMessage);
  }
  IndexStart = indexStart;
  TailStart = tailStart;
  SectionEnd = sectionEnd;
  Index = std::move(index);
  Morpher = std::move(morpher);
}

int TWLDatabase::SectionOf(std::int64_t offset) const {
  for (int s = 0; s < kSectionCount; ++s) {
    if (SectionEnd[static_cast<std::size_t>(s)] > offset) return s;
  }
  throw EWLError(kInvalidPointerMessage);
}

std::unique_ptr<TSynset> TWLDatabase::ReadSynset(std::uint32_t offset) {
  const int section = SectionOf(offset);
  TWLDatabaseOpen open(*this);
  Stream->SetPosition(offset);
  auto synset = std::make_unique<TSynset>();
  synset->Offset = static_cast<std::int32_t>(offset);
  synset->ReadFromStream(*Stream);
  synset->Section = static_cast<std::uint8_t>(section);
  return synset;
}

void TWLDatabase::Lookup(std::string_view word) {
  Result->Clear();
  if (word.empty()) {
    LoadTail();
    return;
  }
  const std::size_t n = word.size();
  if (n > 2 && (word[n - 2] == '\'' || word[n - 2] == '`') && (word[n - 1] == 's' || word[n - 1] == 'S')) {
    word.remove_suffix(2);
  }
  try {
    TWLDatabaseOpen open(*this);
    LoadTail();
    LastWord = NormaliseWord(word);
    Index->FindWord(*Stream, word, TryDerivedForms_,
                    [this](TIndexRec& hit, std::uint8_t sections) { AddIndexHit(hit, sections); });
    Result->SelectPartsOfSpeech(kAllSections);
  } catch (...) {
    // Half a result would show senses that do not belong to the word's full answer.
    Result->Clear();
    throw;
  }
}

void TWLDatabase::AddIndexHit(TIndexRec& hit, std::uint8_t sections) {
  for (const std::uint32_t offset : hit.Offsets) {
    if ((sections & (1u << SectionOf(offset))) == 0) continue;
    std::unique_ptr<TSynset> synset = ReadSynset(offset);
    synset->SetHeadword(hit.Word);
    if (hit.FormCode != fcWord && MatchPartOfSpeech_) {
      Morpher->InflectList(synset->Words, hit.FormCode);
      synset->FormCode = hit.FormCode;
    }
    Result->AddSense(std::move(synset));
  }
}

void TWLDatabase::SetTryDerivedForms(bool value) {
  TryDerivedForms_ = value;
  if (!HoldOptions) Lookup(LastWord);
}

void TWLDatabase::SetMatchPartOfSpeech(bool value) {
  MatchPartOfSpeech_ = value;
  if (!HoldOptions) Lookup(LastWord);
}

void TWLDatabase::WriteTail(TStream& stream) {
  TailStart = static_cast<std::int32_t>(stream.Position());
  if (Index) {
    Index->WriteDirectory(stream);
  } else {
    TIndexLookup(*this).WriteDirectory(stream);
  }
  if (Morpher) {
    Morpher->WriteLists(stream);
  } else {
    TWordMorpher().WriteLists(stream);
  }
  std::string notice(kNotice);
  notice.resize(kNoticeSize, ' ');
  stream.WriteString(notice);
  TByteWriter trailer;
  trailer.I32(IndexStart);
  trailer.I32(TailStart);
  for (const std::int32_t end : SectionEnd) trailer.I32(end);
  stream.WriteString(trailer.View());
  stream.SetSize(stream.Position());
}
