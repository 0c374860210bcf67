#pragma once

// Registers the readers and writers of this folder and the object classes documents hold under
// their class names, once, so documents can find them by name. Every editor control calls it when
// it is made; a program that reads or writes documents without one calls it at start-up.
void RegisterFormatClasses();
