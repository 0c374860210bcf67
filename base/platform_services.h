#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "base/platform_seam.h"

// What the portable core needs from the platform it runs on. Each service is one seam (see
// base/platform_seam.h): the core calls the function below it, a platform library installs the real
// service once, a test replaces it for a scope with TPlatformSeam<...>::TOverride.
//
// Services whose built-in answer comes from plain system calls (the clock, the locale) are built
// into base itself, one source per platform; services that need the Windows class library (timers
// on its message loop, key state, the shell, help) are installed by that library.

// ---- clock ----
// Milliseconds on a clock that never goes back; only differences mean anything.
struct TClockSeam {
  using TValue = std::function<std::uint64_t()>;
  static TValue BuiltIn();
};
std::uint64_t MonotonicMs();

// ---- timers ----
// Where repeating timers come from. The program uses the platform's timers on its message loop;
// tests install a service that fires them when the test moves its clock. The built-in service of a
// program without a message loop has no timers.
class TTimerService {
 public:
  using TTimerId = std::uintptr_t;

  virtual ~TTimerService() = default;
  // A repeating timer; the callback runs on the GUI thread. Answers 0 when no timer could be made.
  virtual TTimerId Start(std::uint32_t intervalMs, std::function<void()> callback) = 0;
  virtual void Stop(TTimerId id) = 0;

  // The service in use.
  static TTimerService& Current();
};
struct TTimerSeam {
  using TValue = TTimerService*;
  static TValue BuiltIn();
};
// Installs a service for the scope of the guard.
class TTimerServiceOverride : public TPlatformSeam<TTimerSeam>::TOverride {
 public:
  explicit TTimerServiceOverride(TTimerService& service) : TOverride(&service) {}
};

// ---- keyboard ----
// Whether a key or mouse button (a virtual-key number) is held now. Built in: nothing is held.
using TKeyStateSource = std::function<bool(int virtualKey)>;
struct TKeyStateSeam {
  using TValue = TKeyStateSource;
  static TValue BuiltIn();
};
// Installs a source for the scope of the guard and puts the previous one back afterwards.
using TKeyStateOverride = TPlatformSeam<TKeyStateSeam>::TOverride;

// ---- shell ----
// Runs the shell's verb ("open") on a file or web address; true when the shell accepted it. Built
// in: nothing accepts.
using TShellOpenHandler =
    std::function<bool(const std::string& verb, const std::string& file, const std::string& parameters,
                       const std::string& directory, int show)>;
struct TShellOpenSeam {
  using TValue = TShellOpenHandler;
  static TValue BuiltIn();
};
using TShellOpenOverride = TPlatformSeam<TShellOpenSeam>::TOverride;

// ---- help ----
// Opens the program's help at a topic number; false when there is no help to show. Built in: none.
using THelpHandler = std::function<bool(int context)>;
struct THelpSeam {
  using TValue = THelpHandler;
  static TValue BuiltIn();
};
bool ShowContextHelp(int context);
using THelpOverride = TPlatformSeam<THelpSeam>::TOverride;

// ---- locale ----
// The user's number, date and time formats and the code page of "ANSI" text, read when asked. The
// date and time formats use FormatDateTime's letters (m for months, n for minutes, ampm for the
// morning and afternoon marks); the names are in the ANSI code page. The defaults are US English.
struct TLocaleValues {
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "m/d/yyyy";
  std::string LongDateFormat = "dddd, mmmm d, yyyy";
  std::string ShortTimeFormat = "h:nn ampm";
  std::string LongTimeFormat = "h:nn:ss ampm";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
  std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 12> LongMonthNames{"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
  // Sunday first.
  std::array<std::string, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<std::string, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
  int AnsiCodePage = 1252;
};
struct TLocaleSeam {
  using TValue = std::function<TLocaleValues()>;
  static TValue BuiltIn();
};
TLocaleValues SystemLocale();
using TLocaleOverride = TPlatformSeam<TLocaleSeam>::TOverride;
