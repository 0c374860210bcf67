#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/object.h"
#include "reference/index_lookup.h"
#include "reference/synset.h"
#include "reference/word_lookup.h"
#include "reference/word_morpher.h"

class TStream;

// The open file of a definitions database, shared by nested operations through a count.
class TAbsWLDatabase : public TObject {
 public:
  std::unique_ptr<TStream> Stream;  // present only while OpenCount is above 0
  std::int32_t OpenCount = 0;
  std::string FileName;
};

// The definitions database: synset records from offset 0 up to IndexStart, index blocks up to
// TailStart, then the tail (block directory, five word lists, a 598-byte notice) and a 40-byte
// trailer (IndexStart, TailStart and the ends of the eight part-of-speech sections). The file is
// open only while an operation runs; its tail is read once.
class TWLDatabase : public TAbsWLDatabase {
 public:
  static constexpr std::size_t kTrailerSize = 40;
  static constexpr std::size_t kNoticeSize = 598;

  TWLDatabase();
  ~TWLDatabase() override;
  TWLDatabase(const TWLDatabase&) = delete;
  TWLDatabase& operator=(const TWLDatabase&) = delete;

  // Refused with EWLError while the file is open. A different name drops the tail, the index and
  // the result read from the old file.
  void SetFileName(const std::string& name);
  // Counted open: the first creates the stream (raising the stream's error when the file cannot be
  // opened, with the count unchanged).
  void OpenFile(bool readWrite);
  // Counted close; a close at count 0 does nothing.
  void CloseFile();
  // Reads trailer, directory and word lists once; a tail that fails to load is not kept.
  void LoadTail();
  // The part of speech of a synset offset; EWLError "Invalid database pointer" past section 7.
  int SectionOf(std::int64_t offset) const;
  // The synset record at an offset, opening the file around the read when it is closed.
  std::unique_ptr<TSynset> ReadSynset(std::uint32_t offset);
  // Fills Result with the senses of a word. A failed look-up leaves Result empty.
  void Lookup(std::string_view word);
  void AddIndexHit(TIndexRec& hit, std::uint8_t sections);

  bool TryDerivedForms() const { return TryDerivedForms_; }
  bool MatchPartOfSpeech() const { return MatchPartOfSpeech_; }
  // Store the option and, unless HoldOptions is set, repeat the look-up of LastWord.
  void SetTryDerivedForms(bool value);
  void SetMatchPartOfSpeech(bool value);

  // Writes directory, lists, notice and trailer at the stream's position (which becomes TailStart)
  // and cuts the stream off after them.
  virtual void WriteTail(TStream& stream);

  std::string LastWord;
  std::unique_ptr<TIndexLookup> Index;
  bool HoldOptions = false;
  std::unique_ptr<TWordLookup> Result;
  std::unique_ptr<TWordMorpher> Morpher;
  std::int32_t IndexStart = 0;
  std::int32_t TailStart = 0;
  std::array<std::int32_t, kSectionCount> SectionEnd{};

 private:
  bool TryDerivedForms_ = true;
  bool MatchPartOfSpeech_ = true;
};

// Holds the database file open (read-only) for a scope.
class TWLDatabaseOpen {
 public:
  explicit TWLDatabaseOpen(TWLDatabase& database) : Database_(database) { Database_.OpenFile(false); }
  ~TWLDatabaseOpen() { Database_.CloseFile(); }
  TWLDatabaseOpen(const TWLDatabaseOpen&) = delete;
  TWLDatabaseOpen& operator=(const TWLDatabaseOpen&) = delete;

 private:
  TWLDatabase& Database_;
};
