#pragma once

#include <memory>
#include <string>

#include "spell/verba_config_backend.h"

// The spelling configuration as string values of the key Section below Key of HKEY_CURRENT_USER.
// Opening creates Key when it is missing; the first write creates Section. A key that cannot be
// opened reads as empty (every value its default); a value that cannot be written raises.
std::unique_ptr<TVerbaConfigBackend> OpenRegistryConfigBackend(const std::string& Key,
                                                               const std::string& Section);
