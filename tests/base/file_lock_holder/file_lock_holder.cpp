// file_lock_holder LOCKFILE: takes the lock and ends without letting go of it, as a program that
// crashes or is killed does. Exit code 0 when the lock was held, 1 when it was not, 2 on bad usage.
#include <cstdlib>

#include "base/file_lock.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const TFileLock lock(argv[1]);
  // Ends here without the lock's own release: only the system can let go of it now.
  std::_Exit(lock.State() == TFileLock::TState::Held ? 0 : 1);
}
