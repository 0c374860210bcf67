#pragma once

// The end of the class library's life inside a DLL. A host may unload the DLL and go on running:
// nothing of ours may then be left that the system would call into (a window procedure, a timer
// procedure, a subclass procedure) or that would keep a class name taken.

// True while a form or control, a utility window or a timer of this module is alive, so the DLL
// must not be unloaded (the COM server adds its object and lock counts). The application's own
// hidden windows do not count: they are made again on demand.
bool CodeModuleInUse();

// Runs by itself when a host frees a DLL built on the library (not when the process ends, when other
// threads are already gone), before the DLL's own entry point sees the detach: every thread that
// holds a window, a timer or a window hook of this module destroys, stops and removes them itself,
// since only the thread that made them can, and then the module's window classes are unregistered.
// Another thread is reached through the next message it takes; one that takes none for a while keeps
// its windows, turned into plain windows that call nothing of ours.
void ReleaseCodeModule();
