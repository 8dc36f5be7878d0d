/*
 * Renders one frame of a scene into a memory surface and saves it as a PNG. Session, fonts,
 * surface and software renderer are set up in that order, and a failure at any of them returns
 * early with its exit code. The locals are released in reverse, so the surface is freed before the
 * session ends.
 */
#include "engine/sdl/screenshot.hpp"

#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/sdl/fonts.hpp"
#include "engine/sdl/renderer.hpp"
#include "engine/sdl/sdl_session.hpp"

namespace engine::sdl {

int SaveScreenshot(const Scene& scene, const std::string& path, std::string& error, int width, int height) {
    SdlSession session(true);
    if (!session.ok()) {
        error = session.error();
        return kExitScreenshotFailed;
    }
    std::optional<FontFiles> files = FindFonts(error);
    if (!files) return kExitNoFonts;

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface) {
        error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) + " surface: " + SDL_GetError();
        return kExitScreenshotFailed;
    }
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface.get());
    if (!software) {
        error = std::string("software renderer: ") + SDL_GetError();
        return kExitScreenshotFailed;
    }
    {
        // This block ends the renderer and font cache before SDL_DestroyRenderer, which frees the
        // textures of the SDL renderer they draw with.
        FontCache fonts(*files);
        Renderer renderer(software, fonts);
        renderer.Draw(scene);
        // Carries out drawing still queued, so the surface holds the finished frame before it is
        // saved.
        SDL_RenderPresent(software);
    }
    SDL_DestroyRenderer(software);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return kExitScreenshotFailed;
    }
    return 0;
}

}  // namespace engine::sdl
