#pragma once
// A software renderer drawing into a surface of its own, as the window's software renderer draws.
#include <memory>

#include <SDL.h>

namespace sdl_test {

struct SoftwareTarget {
    SoftwareTarget(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {}
    ~SoftwareTarget() { SDL_DestroyRenderer(renderer); }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    Uint32 At(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x]; }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
    SDL_Renderer* renderer;
};

}  // namespace sdl_test
