#include "win/lang/lang_translator.h"

#include <algorithm>

#include "win/control.h"
#include "win/lang/lang_dispatcher.h"

TLangTranslator::TLangTranslator(TComponent* owner) : TComponent(owner) {}

TLangTranslator::~TLangTranslator() {
  if (Dispatcher_ != nullptr) Dispatcher_->Unregister(this);
}

void TLangTranslator::SetDispatcher(TLangDispatcher* dispatcher) {
  if (dispatcher == Dispatcher_) return;
  if (Dispatcher_ != nullptr) Dispatcher_->Unregister(this);
  Dispatcher_ = dispatcher;
  if (dispatcher != nullptr) {
    dispatcher->Register(this);
    Translate(dispatcher->ActiveLanguage());
  }
}

void TLangTranslator::AddCaption(TControl* control, std::vector<std::string> texts) {
  AddText(control, std::move(texts), [control](const std::string& text) { control->SetCaption(text); });
}

void TLangTranslator::AddHint(TControl* control, std::vector<std::string> texts) {
  AddText(control, std::move(texts), [control](const std::string& text) { control->Hint = text; });
}

void TLangTranslator::AddText(TComponent* target, std::vector<std::string> texts,
                              std::function<void(const std::string&)> apply) {
  if (target == nullptr || texts.empty()) return;
  if (target != this) target->FreeNotification(this);
  Entries_.push_back({target, std::move(texts), std::move(apply)});
  if (Dispatcher_ != nullptr) Entries_.back().Apply(Wording(Entries_.back(), Dispatcher_->ActiveLanguage()));
}

const std::string& TLangTranslator::Wording(const TEntry& entry, int language) {
  const auto index = static_cast<std::size_t>(language - 1);
  if (language >= 1 && index < entry.Texts.size() && !entry.Texts[index].empty()) return entry.Texts[index];
  return entry.Texts.front();
}

std::string TLangTranslator::TextOf(const TComponent* target, int language, std::size_t entry) const {
  for (const TEntry& e : Entries_) {
    if (e.Target != target) continue;
    if (entry-- == 0) return Wording(e, language);
  }
  return {};
}

void TLangTranslator::Translate(int language) {
  for (const TEntry& entry : Entries_) entry.Apply(Wording(entry, language));
}

void TLangTranslator::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  Entries_.erase(std::remove_if(Entries_.begin(), Entries_.end(),
                                [component](const TEntry& e) { return e.Target == component; }),
                 Entries_.end());
}
