#pragma once

#include "base/exception.h"

// The failures of the word-tool commands. The error box chooses its text by class alone; the
// message is the file name where a file is missing and empty otherwise.

class EFileNotFound : public Exception {
 public:
  using Exception::Exception;
};

// A file the program expects beside its executable.
class EFileNotFoundAppDir : public Exception {
 public:
  using Exception::Exception;
};

class EClipboardEmpty : public Exception {
 public:
  EClipboardEmpty() : Exception("") {}
};

class EBrowserError : public Exception {
 public:
  EBrowserError() : Exception("") {}
};

class EEditorError : public Exception {
 public:
  EEditorError() : Exception("") {}
};

class ENotAvailableInBeta : public Exception {
 public:
  ENotAvailableInBeta() : Exception("") {}
};
