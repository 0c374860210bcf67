#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The extensions the shell opens with the editor, as the Options dialog lists and changes them.
// The Windows side keeps them in the classes root; tests keep them in memory.
class TFileTypeAssociations {
 public:
  static constexpr std::size_t MaxExtensionLength = 16;

  virtual ~TFileTypeAssociations() = default;

  // The extensions, with their dot, that open in the editor.
  virtual std::vector<std::string> List() = 0;
  virtual void Associate(const std::string& extension) = 0;
  // Leaves an extension another program handles alone.
  virtual void Unassociate(const std::string& extension) = 0;

  // Whether the text names an extension: a dot and 1 to 16 letters, digits, "_" or "-". Anything
  // else (a path, blanks, wildcards, a second dot) would make a key no file name ever reaches.
  static bool LooksLikeExtension(const std::string& text);
};
