#pragma once

#include <memory>
#include <string>
#include <vector>

#include "spell/parser_ignore.h"
#include "spell/parsing_engine.h"
#include "spell/string_parser.h"

// Walks a text the way the spelling component does: scanning rules are asked by the engine, word
// rules (then scanning rules) judge each word, and only words no rule ignores reach the check.
class TWordWalk {
 public:
  TWordWalk() {
    Engine.OnSkipAtChar = [this](char ch, TControlParser& parser, bool& skipped) {
      for (auto* rule : Scanning()) {
        if ((skipped = rule->SkipAtChar(ch, parser))) return;
      }
    };
    Engine.OnSkipAfterWord = [this](const std::string& word, TControlParser& parser, bool& skipped) {
      for (auto* rule : Scanning()) {
        if ((skipped = rule->SkipAfterWord(word, parser))) return;
      }
    };
  }

  TWordWalk& Add(std::unique_ptr<TParserIgnore> rule) {
    Rules.push_back(std::move(rule));
    return *this;
  }

  // Words that reach the check, in order.
  std::vector<std::string> Checked(std::string text, std::int32_t mode = TParsingEngine::pmWholeText) {
    Text = std::move(text);
    Parser.AttachTo(&Text);
    Engine.StartParsing(&Parser, mode);
    std::vector<std::string> words;
    for (std::string word; Engine.NextWord(word), !word.empty();) {
      if (!Ignored(word)) words.push_back(word);
    }
    return words;
  }

  bool Ignored(const std::string& word) {
    for (bool scanning : {false, true}) {
      for (auto& rule : Rules) {
        if (rule->IsScanningRule() == scanning && rule->IgnoresWord(word, Parser)) return true;
      }
    }
    return false;
  }

  std::vector<TParserIgnore*> Scanning() const {
    std::vector<TParserIgnore*> rules;
    for (auto& rule : Rules) {
      if (rule->IsScanningRule()) rules.push_back(rule.get());
    }
    return rules;
  }

  std::string Text;
  TStringParser Parser;
  TMainParsingEngine Engine;
  std::vector<std::unique_ptr<TParserIgnore>> Rules;
};
