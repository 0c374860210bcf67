#pragma once

// Registers the readers and writers of this folder under their class names, once; programs call it
// at start-up so documents can find them by name.
void RegisterFormatClasses();
