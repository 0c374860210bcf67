#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/string_list.h"
#include "spell/spell_platform.h"

// A platform without windows: "messages" are actions a test queues, message boxes are recorded and
// answered from a script, and the Word dictionary list is whatever the test puts in it.
class TFakeSpellPlatform : public TSpellPlatform {
 public:
  // Runs the next queued message; with an empty queue the application counts as terminating.
  bool WaitForMessages() override {
    ++Waits;
    if (Queue.empty()) return false;
    auto message = std::move(Queue.front());
    Queue.pop_front();
    message();
    return true;
  }
  bool AskYesNo(const std::string& Text, const std::string& Caption, int) override {
    Questions.push_back(Caption + ": " + Text);
    return AnswerYes;
  }
  void ShowMessage(const std::string& Text, const std::string& Caption, int) override {
    Shown.push_back(Caption + ": " + Text);
  }
  void SetBusyCursor(bool Busy) override { BusyChanges.push_back(Busy); }
  char DecimalSeparator() override { return Separator; }
  void ReadMSWordCustomDictionaryList(TStrings& List) override { List.AddStrings(WordList); }
  std::unique_ptr<TVerbaConfigBackend> OpenRegistryConfig(const std::string&, const std::string&) override {
    return nullptr;
  }

  std::deque<std::function<void()>> Queue;
  int Waits = 0;
  bool AnswerYes = true;
  std::vector<std::string> Questions;
  std::vector<std::string> Shown;
  std::vector<bool> BusyChanges;
  char Separator = '.';
  TStringList WordList;
};
