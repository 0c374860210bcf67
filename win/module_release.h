#pragma once

// The end of the class library's life inside a DLL. A host may unload the DLL and go on running:
// nothing of ours may then be left that the system would call into (a window procedure, a timer
// procedure, a subclass procedure) or that would keep a class name taken.

// True while a form or control, a utility window or a timer of this module is alive, so the DLL
// must not be unloaded (the COM server adds its object and lock counts). The application's own
// hidden windows do not count: they are made again on demand.
bool CodeModuleInUse();

// For the DLL's detach when the host frees it (not when the process ends, when other threads are
// already gone): destroys every window of this module on the calling thread, stops its timers,
// removes its window hooks and unregisters its window classes.
void ReleaseCodeModule();
