// Targets whose readers take a file name write every input to a file first. On a disk file system,
// a file written over in place is written out to the disk when it is closed, and each input then
// waits for the disk longer than the reader works on it; a folder in memory, where the system has
// one, keeps that wait off every input.
#include <unistd.h>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  if (access("/dev/shm", W_OK | X_OK) == 0) setenv("TMPDIR", "/dev/shm", 1);
  return 0;
}
