// The address checker holds freed memory back from new allocations for a while, so that a late use
// of it is caught. With its default of 256 MB, a fuzz target spends most of a bounded run filling
// that store: nearly every allocation takes a fresh page of memory, and the page faults cost more
// than the inputs' own work. An input allocates a few megabytes at most, so with 32 MB a use of memory
// that the same input, or the inputs just before it, freed is still caught.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=32";
}
