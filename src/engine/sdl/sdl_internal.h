#pragma once
// Shared between the SDL implementation files only.
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl/render_api.h"

namespace eng::sdlx {

// Opened once per file and size; nullptr when the font can't be loaded.
TTF_Font* OpenFont(const std::string& file, int size);

class SdlRenderer final : public gfx::Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* r);
    ~SdlRenderer() override;

    bool real() const override { return true; }
    int CreateTarget(int w, int h) override;
    void DestroyTexture(int tex) override;
    int MaxTextureSize() const override { return maxTex_; }
    void SetTarget(int tex) override;
    int Target() const override { return cur_; }
    void TargetSize(int& w, int& h) const override;
    void Clear(int color, double alpha) override;
    void SetAdditive(bool on) override { additive_ = on; }
    void SetClip(bool on, int x, int y, int w, int h) override;
    bool TakesAnyBatch() const override { return !software_; }
    void Geometry(const gfx::RVert* v, int n, const int* idx, int ni, int tex) override;
    void Copy(const gfx::CopyArgs& c) override;
    bool TextTexture(int font, std::string_view line, int& tex, int& w, int& h) override;
    int ImageTexture(const std::string& path, int& w, int& h) override;
    void FinishPaint(int x, int y, int w, int h) override;

    // The frame target: a texture the size of the window, or nullptr for the
    // renderer's own output (the software surface).
    void SetFrame(SDL_Texture* frame, int w, int h);
    // The software renderer's own surface, when we own it (headless): lone
    // triangles are then drawn into it by our copy of SDL's loop.
    void SetSurface(SDL_Surface* s) { surface_ = s; }
    // Off: every triangle goes to SDL (to compare both roads).
    static void SetOwnRaster(bool on);
    static unsigned long OwnTriangles();  // drawn by our loop so far
    static unsigned long KeptStretches();  // rectangle copies that reused a kept stretch
    // The frame was just cleared to opaque black.
    void FrameCleared();
    SDL_Renderer* sdl() const { return r_; }
    void DropTextCache();

private:
    struct Tex {
        SDL_Texture* t = nullptr;
        int w = 0, h = 0;
        bool premul = false;
        int mode = -1;  // blend mode last set
        // Software renderer: the texels blended once over opaque black, drawn
        // unblended where the frame is still black (made when first needed).
        SDL_Texture* overBlack = nullptr;
        // Software renderer: our copy of the texels (ARGB8888), and of overBlack's.
        std::vector<Uint32> texels, overTexels;
        bool target = false;  // texels read back after it was drawn into
        SDL_Rect dirty{0, 0, 0, 0};  // drawn since the texels were read
    };
    int Store(SDL_Texture* t, int w, int h, bool premul);
    void Bind(SDL_Texture* t);
    SDL_BlendMode ModeFor(bool premul) const;
    // SDL's software renderer overflows on big triangles: cuts them small.
    void SoftwareGeometry(Tex* t, const SDL_Vertex* v, int n, const int* idx, int ni);
    // A big white rectangle of `t` onto a frame black but for `drawn_`; false
    // when it can't go that road.
    bool OverBlack(Tex& t, const SDL_Vertex* v, const int* idx);
    bool MakeOverBlack(Tex& t);
    // Something is drawn into the bound target by another road.
    void Wrote();
    // SDL_RenderGeometry, but lone triangles of a texture whose texels we
    // hold are drawn by our own loop (the same pixels, much faster).
    void Submit(SDL_Texture* tex, const std::vector<Uint32>* texels, int texW, int texH, const SDL_Vertex* v,
                int n, const int* idx, int ni);
    void SubmitPending(SDL_Texture* tex);
    // A rectangle SDL would stretch (bilinear, into a fresh surface) and then
    // blit: the stretched texels are kept and only the blit is repeated. False
    // when SDL must take it.
    bool ScaledCopy(SDL_Texture* tex, SDL_BlendMode mode, const std::vector<Uint32>& texels, int texW, int texH, const SDL_Rect& clip,
                    const SDL_Vertex& a, const SDL_Vertex& b);
    // Forget stretched copies made from these texels (about to change or go).
    void DropScaled(const std::vector<Uint32>& texels);
    void DropAllScaled();
    void KeepTexels(Tex& t, SDL_Surface* s);
    void ReadTexels(Tex& t);
    // What the next write into a target may touch (target pixels).
    void BoxAll();
    void BoxOf(float x0, float y0, float x1, float y1);

    SDL_Renderer* r_;
    std::vector<Tex> tex_;
    std::vector<int> free_;
    SDL_Texture* frame_ = nullptr;
    int frameW_ = 0, frameH_ = 0;
    int cur_ = -1;
    bool additive_ = false;
    bool custom_ = false;  // premultiplied blending available
    bool software_ = false;
    int maxTex_ = 4096;
    SDL_BlendMode straight_, straightAdd_, premul_, premulAdd_;
    std::vector<SDL_Vertex> tmp_, cut_;
    // Software renderer: the frame is opaque black since its clear but for
    // these boxes (background tiles drawn the fast way).
    bool black_ = false;
    std::vector<SDL_Rect> drawn_;
    std::vector<int> xs_, ys_;
    std::vector<Uint32> pixels_;
    bool clipOn_ = false;
    SDL_Rect clip_{};
    SDL_Surface* surface_ = nullptr;
    SDL_Rect box_{0, 0, 0, 0};
    std::vector<SDL_Vertex> pend_;
    std::vector<int> pendIdx_;
    struct ScaledKey {
        const Uint32* px;
        int sx, sy, sw, sh, dw, dh;
        bool operator==(const ScaledKey& o) const {
            return px == o.px && sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh && dw == o.dw && dh == o.dh;
        }
    };
    struct ScaledHash {
        size_t operator()(const ScaledKey& k) const {
            size_t h = std::hash<const void*>()(k.px);
            for (int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh}) h = h * 1000003u ^ size_t(unsigned(v));
            return h;
        }
    };
    std::unordered_map<ScaledKey, SDL_Surface*, ScaledHash> scaled_;
    size_t scaledBytes_ = 0;

    struct TextEntry {
        std::string key;
        int tex;
        size_t bytes;
    };
    std::list<TextEntry> lru_;  // most recent first
    std::unordered_map<std::string, std::list<TextEntry>::iterator> text_;
    size_t textBytes_ = 0;
};

}  // namespace eng::sdlx
