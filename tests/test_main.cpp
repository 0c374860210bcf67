// The main function of every test program. Under Wine a program can fail inside the loader before any
// of our code runs; the emulator script tells that apart from a failing test by the file written here
// and starts the program again.
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (const char* marker = std::getenv("KESTO_TEST_STARTED_MARKER")) {
    if (std::FILE* file = std::fopen(marker, "w")) std::fclose(file);
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
