#pragma once

#include <exception>
#include <string>

// The root of every exception the suite raises: it carries the message that error boxes and status
// texts show. Subclasses add nothing but their class, which is what handlers select on.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.c_str(); }

  std::string Message;
};

// Conversions of text to numbers and values that cannot be assigned to one another.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// An index or count outside a list's items.
class EListError : public Exception {
 public:
  using Exception::Exception;
};

class EStringListError : public EListError {
 public:
  using EListError::EListError;
};

// A class looked up by name that is not registered, or not of the kind asked for.
class EClassNotFound : public Exception {
 public:
  using Exception::Exception;
};

class EStreamError : public Exception {
 public:
  using Exception::Exception;
};

// Reading past the end of a stream or a buffer, or reading bytes that do not form a valid value.
class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// A file operation other than opening or creating (removing, replacing, resizing) that failed.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};
