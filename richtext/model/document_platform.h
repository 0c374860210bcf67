#pragma once

#include <string>

// What the document needs from the platform: the date and the time of day as the system writes
// them, for the status bar, and the default beep with which a refused edit answers. Each platform gives a
// default; tests put their own in place for a scope.
class TDocumentPlatform {
 public:
  virtual ~TDocumentPlatform() = default;
  // Today in the system's short date format.
  virtual std::string ShortDate() = 0;
  // The time of day in the system's long time format.
  virtual std::string LongTime() = 0;
  // The time of day in the system's short time format (without seconds).
  virtual std::string ShortTime() = 0;
  // The system's default sound; silent where the platform has none.
  virtual void Beep() {}

  // The platform in place: an override, else the platform's own.
  static TDocumentPlatform& Current();
};

// The platform's own, made by its source under posix/ or win/.
TDocumentPlatform& DefaultDocumentPlatform();

// Puts a platform in place for its scope and the previous one back at its end.
class TScopedDocumentPlatform {
 public:
  explicit TScopedDocumentPlatform(TDocumentPlatform& platform);
  ~TScopedDocumentPlatform();
  TScopedDocumentPlatform(const TScopedDocumentPlatform&) = delete;
  TScopedDocumentPlatform& operator=(const TScopedDocumentPlatform&) = delete;

 private:
  TDocumentPlatform* Previous_;
};
