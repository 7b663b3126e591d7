#include "base/Version.h"

// The build passes the project's version to this file alone, so a new
// version rebuilds one file.
const char* gameVersion() { return QUELMARSH_VERSION; }
