#pragma once

#include <string>

// Starting the program when the user logs on: a value of the current user's Run key holding the executable's
// path in quotes. The user's own key, because the user turns it on for themselves and may not write the
// machine's; the quotes, because a path with blanks would otherwise be read as a shorter program with
// arguments.
inline constexpr char AutoRunKey[] = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr char AutoRunValue[] = "Nimbet_KestoAutoRun";

bool IsAutoRunSet();
// Writes or removes the value; raises ERegistryException when the registry refuses.
void SetAutoRun(bool on);
// The command the value holds: the running executable's full path in quotes.
std::string AutoRunCommand();
