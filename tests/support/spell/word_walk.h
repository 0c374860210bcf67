#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/parsing_engine.h"
#include "spell/parser_ignore.h"
#include "spell/string_parser.h"

// Walks a text the way the spelling component does: scanning rules are asked by the engine, word
// rules (then scanning rules) judge each word, and only words no rule ignores reach the check.
// Shared by the tests, the fuzz target and the benchmark.
class TWordWalk {
 public:
  TWordWalk() {
    Engine.OnSkipAtChar = [this](char ch, TControlParser& parser, bool& skipped) {
      for (auto& rule : ScanningRules) {
        if ((skipped = rule->SkipAtChar(ch, parser))) return;
      }
    };
    Engine.OnSkipAfterWord = [this](const std::string& word, TControlParser& parser, bool& skipped) {
      for (auto& rule : ScanningRules) {
        if ((skipped = rule->SkipAfterWord(word, parser))) return;
      }
    };
  }

  // Like the component, the engine asks the scanning rules only where one of them can skip.
  TWordWalk& Add(std::unique_ptr<TParserIgnore> rule) {
    (rule->IsScanningRule() ? ScanningRules : WordRules).push_back(std::move(rule));
    for (std::size_t c = 0; c < Engine.SkipAtChars.size(); ++c) {
      Engine.SkipAtChars[c] =
          std::any_of(ScanningRules.begin(), ScanningRules.end(),
                      [&](const auto& scanning) { return scanning->MaySkipAt(static_cast<char>(c)); });
    }
    return *this;
  }

  // Words that reach the check, in order.
  std::vector<std::string> Checked(std::string text, std::int32_t mode = TParsingEngine::pmWholeText) {
    Text = std::move(text);
    Parser.AttachTo(&Text);
    return CheckedIn(Parser, mode);
  }

  // The same over any parser already attached to its text.
  std::vector<std::string> CheckedIn(TControlParser& parser,
                                     std::int32_t mode = TParsingEngine::pmWholeText) {
    Engine.StartParsing(&parser, mode);
    std::vector<std::string> words;
    for (std::string word; Engine.NextWord(word), !word.empty();) {
      if (!Ignored(word, parser)) words.push_back(word);
    }
    return words;
  }

  bool Ignored(const std::string& word) { return Ignored(word, Parser); }
  bool Ignored(const std::string& word, TControlParser& parser) {
    for (auto* rules : {&WordRules, &ScanningRules}) {
      for (auto& rule : *rules) {
        if (rule->IgnoresWord(word, parser)) return true;
      }
    }
    return false;
  }

  std::string Text;
  TStringParser Parser;
  TMainParsingEngine Engine;
  std::vector<std::unique_ptr<TParserIgnore>> ScanningRules;
  std::vector<std::unique_ptr<TParserIgnore>> WordRules;
};
