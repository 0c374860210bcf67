#pragma once

#include <memory>

#include "base/strings.h"
#include "win/edit.h"

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo;

// The lines of a memo, read from and written to its text (hard line breaks only).
class TMemoStrings : public TStrings {
 public:
  explicit TMemoStrings(TMemo& memo) : Memo_(memo) {}
  int Count() const override;
  std::string Get(int index) const override;
  void Put(int index, std::string s) override;
  void Insert(int index, std::string s) override;
  void Delete(int index) override;
  void Clear() override;

 private:
  std::vector<std::string> Split() const;
  void Join(const std::vector<std::string>& lines);

  TMemo& Memo_;
};

// A multi-line text field.
class TMemo : public TCustomEdit {
 public:
  explicit TMemo(TComponent* owner);
  ~TMemo() override;
  TMemo(const TMemo&) = delete;
  TMemo& operator=(const TMemo&) = delete;

  TStrings& Lines() { return *Lines_; }
  bool WordWrap() const { return WordWrap_; }
  void SetWordWrap(bool value);
  TScrollStyle ScrollBars() const { return ScrollBars_; }
  void SetScrollBars(TScrollStyle value);
  bool WantReturns = true;
  bool WantTabs = false;

  // Lines as shown, soft line breaks included.
  int LineCount();
  unsigned DialogCode(MSG& msg) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void DestroyWnd() override;
  void Change() override;

 private:
  std::unique_ptr<TMemoStrings> Lines_;
  bool Emptying_ = false;
  bool WordWrap_ = true;
  TScrollStyle ScrollBars_ = ssNone;
};
