#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A user dictionary: added words ('I'), excluded words ('E') and auto-correct pairs ('A') in a .adu
// file that several programs may share. Every look-up and change loads the file first when needed.
// Saving merges: when the file changed on disk since it was loaded, the dictionary reads it again,
// replays its own changes on it in the order they were made, and writes that. A dictionary without
// a file name lives in memory only. A file of no bytes is an empty dictionary.
//
// File layout (integers 32-bit little-endian): the 119-character banner and its 0, 0x1A, the counts
// of added words, excluded words, pairs and all live entries, H, H hash slots (0 empty, -1 removed,
// v > 0 the entry whose word begins at pool offset v), U, and the pool of U bytes: entries of a kind
// byte, the word and a 0, and for pairs the replacement and a 0.
class TDictionarySaveLock;

class TCustomDictionary {
 public:
  // Longest entry (word plus replacement) a dictionary takes.
  static constexpr std::size_t kMaxEntryLength = 500;

  TCustomDictionary() = default;
  // Unloads, which saves a dirty dictionary.
  virtual ~TCustomDictionary();
  TCustomDictionary(const TCustomDictionary&) = delete;
  TCustomDictionary& operator=(const TCustomDictionary&) = delete;

  // Takes the name when that file is a user dictionary or can be created; an empty name makes the
  // dictionary memory-only. Unsaved changes are saved to the old file first (a memory-only
  // dictionary's are dropped); false, with nothing changed, when the name is refused or those changes
  // cannot be saved.
  virtual bool SetFilename(const std::string& name);
  // Loading a file that is foreign or damaged leaves the dictionary unloaded; the refusal is
  // remembered until the file's date changes, so look-ups do not read it again and again. Changes
  // made meanwhile stay in memory and are replayed on the file once it loads. Unloading saves a
  // dirty dictionary and then empties it; when the save fails it stays loaded with its changes.
  // True when the dictionary is in the state asked for afterwards.
  virtual bool SetLoaded(bool value);

  virtual int IgnoreCount();
  virtual int ExcludeCount();
  virtual int AutoCorrectCount();

  // A new, empty dictionary of the same class; the merge builds the file's new content in one.
  virtual std::unique_ptr<TCustomDictionary> CreateSibling() const;
  // Writes the dictionary when it is dirty, merging with the file when that changed since it was
  // loaded. While saving, other programs cannot save the file; temporary files that saves of programs
  // which ended mid-save left beside it are removed. False when nothing could be written, also when
  // there are changes but no file: the changes then stay (still dirty) and the next save tries again.
  virtual bool Save();
  // Writes the dictionary as it is to another file; the file name, Dirty and the changes stay.
  virtual bool SaveToFile(const std::string& name);

  // Entries of one kind, in the order of the hash slots (entries added since that order was taken
  // follow at the end). Empty strings for an index outside the kind.
  virtual std::string IgnoreWord(int index);
  virtual std::string ExcludeWord(int index);
  virtual void AutoCorrectPair(int index, std::string& replacement, std::string& word);

  virtual bool HasIgnore(std::string_view word);
  virtual bool HasExclude(std::string_view word);
  virtual bool FindAutoCorrect(std::string_view word, std::string& replacement);

  // A word is stored once, whatever its kind, and compared byte for byte. Adding is refused for an
  // empty word, a word already there, an entry longer than kMaxEntryLength and text with a 0 byte.
  virtual bool AddIgnore(std::string_view word);
  virtual bool AddExclude(std::string_view word);
  virtual bool AddAutoCorrect(std::string_view word, std::string_view replacement);
  virtual bool RemoveIgnore(std::string_view word);
  virtual bool RemoveExclude(std::string_view word);
  virtual bool RemoveAutoCorrect(std::string_view word);
  // Empties the dictionary and forgets the changes; Dirty stays as it is.
  virtual void Clear();

  // A number that changes whenever the entries may have changed (loaded, added, removed,
  // emptied), and that no other dictionary ever has: it names one state of one dictionary, so what
  // is made from the entries can be kept until it changes. Loads the dictionary when needed.
  std::uint64_t Generation();

  const std::string& FileName() const { return FileName_; }
  bool Loaded() const { return Loaded_; }
  // Changes are recorded for the merge exactly when the dictionary has a file.
  bool RecordChanges() const { return !FileName_.empty(); }

  // Changed since loaded or saved.
  bool Dirty = false;
  // Told, once for each problem, what keeps every save from succeeding until the user acts (the
  // message names the path in the way); the saves meanwhile answer false and keep the changes.
  std::function<void(const std::string& Message)> OnSaveProblem;

 private:
  enum class TChangeKind {
    AddIgnore,
    AddExclude,
    AddAutoCorrect,
    RemoveIgnore,
    RemoveExclude,
    RemoveAutoCorrect
  };
  struct TChange {
    TChangeKind Kind;
    std::string Word;
    std::string Replacement;
  };
  // What a save or load finds on disk: whether the file is there, its date and a fingerprint of its
  // bytes (two saves within one tick of the file system's clock leave the same date).
  struct TFileStamp {
    bool Exists = false;
    std::int64_t Date = 0;
    std::uint64_t Fingerprint = 0;
    bool operator==(const TFileStamp&) const = default;
  };
  struct TFileImage;

  static TFileImage ReadImage(const std::string& fileName);
  bool CheckFile(const std::string& name) const;
  bool LoadImage(const TFileImage& image);
  bool ReadBody(std::span<const std::uint8_t> file);
  std::string Image() const;
  bool WriteFile(const std::string& name) const;
  bool Locked(const TDictionarySaveLock& lock);
  void EnsureLoaded();
  void Empty();

  void BuildKindLists();
  std::vector<std::int32_t>& KindList(char kind);
  std::string_view WordAt(std::int32_t value) const;
  std::string_view ReplacementAt(std::int32_t value) const;
  bool FindEntry(char kind, std::string_view word, std::int32_t& value, std::size_t& slot);
  // The slot a new entry for `word` takes, or slots.size() when every slot holds a live entry.
  static std::size_t FreeSlot(const std::vector<std::int32_t>& slots, std::string_view word);
  void Rehash(std::size_t size);
  bool AddToHash(std::string_view word, std::int32_t value);
  bool AddEntry(char kind, std::string_view word, std::string_view replacement);
  bool RemoveEntry(char kind, std::string_view word);
  bool Apply(const TChange& change);
  bool Change(TChange change);
  static std::uint64_t NextGeneration();

  std::string FileName_;
  bool Loaded_ = false;
  TFileStamp LoadedStamp_;
  // The date of the file last refused (nothing: it was missing), while the refusal holds.
  bool Refused_ = false;
  std::optional<std::int64_t> RefusedDate_;
  std::string ReportedProblem_;

  std::vector<std::int32_t> Slots_;
  std::int32_t LiveCount_ = 0;
  std::int32_t RemovedCount_ = 0;
  std::string Pool_;
  std::array<std::vector<std::int32_t>, 3> KindLists_;
  bool KindListsValid_ = false;
  std::vector<TChange> Changes_;
  std::uint64_t Generation_ = NextGeneration();
};
