// Compiled as a file of engine/ and of progression/: a path that climbs with ".." finds
// nothing, whichever folders the file may use.
#include "../core/singleton.hpp"
