#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/persistent.h"

class TStream;

// An abstract list of strings, each with an optional associated object (never owned here). A
// subclass supplies storage through the protected primitives; everything else is built on them.
// Lines of "name=value" form are reached through Names and Values.
class TStrings : public TPersistent {
 public:
  virtual int Count() const = 0;
  virtual std::string Get(int index) const = 0;  // throws EStringListError outside 0..Count-1
  virtual void Put(int index, std::string s);
  virtual TObject* GetObject(int index) const;
  virtual void PutObject(int index, TObject* object);
  virtual void Insert(int index, std::string s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  std::string operator[](int index) const { return Get(index); }

  // Answers the index of the new item.
  virtual int Add(std::string s);
  virtual int AddObject(std::string s, TObject* object);
  void InsertObject(int index, std::string s, TObject* object);
  void AddStrings(const TStrings& strings);
  void Move(int from, int to);
  virtual void Exchange(int a, int b);
  // Index of the first item equal to `s`, or -1. The base compares without regard to case.
  virtual int IndexOf(std::string_view s) const;
  int IndexOfObject(const TObject* object) const;
  bool Contains(std::string_view s) const { return IndexOf(s) >= 0; }
  bool Equals(const TStrings& other) const;

  char NameValueSeparator = '=';
  // Index of the first "name=value" item whose name matches (without regard to case), or -1.
  int IndexOfName(std::string_view name) const;
  std::string Names(int index) const;
  std::string ValueFromIndex(int index) const;
  std::string Values(std::string_view name) const;
  // Sets the value of `name`, adding an item when there is none; an empty value removes the item.
  void SetValue(std::string_view name, std::string_view value);

  // Each item followed by CR LF.
  std::string Text() const;
  // Splits at CR LF, CR or LF; a break at the very end makes no empty last item.
  void SetText(std::string_view text);

  char Delimiter = ',';
  char QuoteChar = '"';
  // When false, blanks and control characters separate items too, as in comma text.
  bool StrictDelimiter = false;
  // Items joined by Delimiter; items that hold the delimiter, the quote, a blank or a control
  // character (or are empty while StrictDelimiter is off) are quoted.
  std::string DelimitedText() const;
  void SetDelimitedText(std::string_view text);
  std::string CommaText() const;
  void SetCommaText(std::string_view text);

  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;
  void LoadFromFile(const std::string& fileName);      // throws EFOpenError
  void SaveToFile(const std::string& fileName) const;  // safe save

  void Assign(const TPersistent& source) override;

  // Changes between BeginUpdate and the matching EndUpdate are announced once, at the end.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return UpdateCount_; }

 protected:
  virtual void SetUpdateState(bool updating);
  [[noreturn]] void Error(int index) const;

 private:
  std::string JoinDelimited(char delimiter, char quoteChar, bool strict) const;
  void SplitDelimited(std::string_view text, char delimiter, char quoteChar, bool strict);

  int UpdateCount_ = 0;
};

// Holds a list in its update state for a scope.
class TStringsUpdate {
 public:
  explicit TStringsUpdate(TStrings& strings) : Strings_(strings) { Strings_.BeginUpdate(); }
  ~TStringsUpdate() { Strings_.EndUpdate(); }
  TStringsUpdate(const TStringsUpdate&) = delete;
  TStringsUpdate& operator=(const TStringsUpdate&) = delete;

 private:
  TStrings& Strings_;
};
