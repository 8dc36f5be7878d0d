#pragma once
// The drawing calls of one frame, kept so that the next frame paints only what changed. The
// calls of two frames are matched in order; the pixels of every call without a partner in the
// other frame are painted again from all of this frame's calls, clipped to them. Painting in
// place needs a target whose pixels stay from one frame to the next (a software renderer's
// window or surface); any other target is painted whole every frame.
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Starts a frame on a target of width x height pixels (a new size paints it all).
    void Begin(int width, int height);
    // The next frame paints the whole target: its pixels were lost, or a texture drawn last
    // frame may have been replaced by another at the same address.
    void Invalidate() { valid_ = false; }

    void Clip(const std::optional<SDL_Rect>& clip) { clip_ = clip; }
    void Clear(SDL_Color color);                          // the whole target, whatever the clip
    void Fill(const SDL_FRect& rect, SDL_Color color);    // an opaque colour replaces, others blend
    void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dest, SDL_Color tint);
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                  int indexCount);

    // Paints the frame: only what changed when inPlace, else everything. Returns the rectangles
    // painted, for the present.
    const std::vector<SDL_Rect>& Finish(bool inPlace);

    size_t commands() const { return frame_.size(); }

private:
    enum class Kind : std::uint8_t { Clear, Fill, Copy, Geometry };
    struct Command {
        Kind kind = Kind::Fill;
        bool clipped = false;
        bool whole = false;      // painted whole or not at all (see Paint)
        SDL_Color color{};       // fill colour or copy tint
        SDL_Texture* texture = nullptr;
        SDL_Rect src{}, clip{};
        SDL_FRect dest{};
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        SDL_Rect bounds{};       // every pixel it may touch
        std::uint64_t hash = 0;
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        size_t size() const { return commands.size(); }
        void clear() {
            commands.clear();
            vertices.clear();
            indices.clear();
        }
    };

    void Add(Command c, SDL_Rect touched);
    bool Same(const Command& a, const Frame& fa, const Command& b, const Frame& fb) const;
    void FindChanges();
    void AddDamage(SDL_Rect r);
    void WidenToWholeCommands();
    bool Covers(const Command& c, const SDL_Rect& area) const;  // hides everything under it there
    void Paint(const SDL_Rect& area);
    void Issue(const Command& c, const SDL_Rect& clip);

    SDL_Renderer* renderer_;
    int width_ = 0, height_ = 0;
    bool valid_ = false;
    std::optional<SDL_Rect> clip_;
    Frame frame_, last_;
    std::vector<SDL_Rect> damage_;
    std::vector<bool> matched_;
};

}  // namespace engine::sdl
