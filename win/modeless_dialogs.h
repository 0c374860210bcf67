#pragma once

#include "base/win/windows_api.h"

// Modeless dialogs of ours (find, replace) take their keys (Tab, Enter, Escape, mnemonics) from
// every message loop of ours: the loops ask here before translating a message.
void RegisterModelessDialog(HWND dialog);
void UnregisterModelessDialog(HWND dialog);
// True when the message was a registered dialog's and the dialog handled it.
bool IsModelessDialogMessage(MSG& msg);
