#!/usr/bin/env bash
# LibreOffice headless with a profile of the caller's own: libreoffice.sh PROFILE_DIR ARGUMENTS...
# LibreOffice runs its graphics self-tests, about nine seconds of work, at every start whose profile
# has not recorded the running version, and a headless start never records it: every conversion of
# the tests and benchmarks paid for them. A new profile is given the version before its first start.
set -euo pipefail
profile=$1
shift
settings="$profile/user/registrymodifications.xcu"
if [ ! -e "$settings" ]; then
  version=$(soffice --version 2>/dev/null | sed -n 's/^LibreOffice \([0-9]*\.[0-9]*\).*/\1/p' | head -n 1)
  if [ -n "$version" ]; then
    mkdir -p "$profile/user"
    cat >"$settings" <<XCU
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="ooSetupLastVersion" oor:op="fuse"><value>$version</value></prop></item>
</oor:items>
XCU
  fi
fi
exec soffice --headless "-env:UserInstallation=file://$profile" "$@"
