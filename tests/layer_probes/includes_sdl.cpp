// Compiled as a file of core/: SDL's headers are for the front end and the composition root,
// even under the system headers' path.
#include <SDL2/SDL.h>
