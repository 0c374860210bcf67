#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/component.h"

class TControl;
class TLangDispatcher;

// The translation table of one form or data module: for each text of a component (a caption, a
// hint, any text with a setter), its wording in every language of the dispatcher. An empty
// wording keeps the first language's.
class TLangTranslator : public TComponent {
 public:
  explicit TLangTranslator(TComponent* owner);
  ~TLangTranslator() override;

  TLangDispatcher* Dispatcher() const { return Dispatcher_; }
  // Registers with the dispatcher and takes its active language at once.
  void SetDispatcher(TLangDispatcher* dispatcher);

  void AddCaption(TControl* control, std::vector<std::string> texts);
  void AddHint(TControl* control, std::vector<std::string> texts);
  void AddText(TComponent* target, std::vector<std::string> texts,
               std::function<void(const std::string&)> apply);

  // The wording of an entry in a language (1-based); empty when the target has no entry.
  std::string TextOf(const TComponent* target, int language, std::size_t entry = 0) const;
  void Translate(int language);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TLangDispatcher;
  struct TEntry {
    TComponent* Target;
    std::vector<std::string> Texts;
    std::function<void(const std::string&)> Apply;
  };
  static const std::string& Wording(const TEntry& entry, int language);

  TLangDispatcher* Dispatcher_ = nullptr;
  std::vector<TEntry> Entries_;
};
