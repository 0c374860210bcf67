#pragma once

// The library's windows (the application's hidden ones, the data module's timer, the dialogs) belong
// to the thread that made them, and the system destroys them when that thread ends. A host may make
// its first call from a worker thread that then ends, and call again from another thread: the
// library must not go on with windows that are gone. So every call first follows its caller's thread:
// when the thread that made the library's windows has ended, everything made on it is let go, and
// this call makes it again on its own thread.
void FollowCallingThread();
