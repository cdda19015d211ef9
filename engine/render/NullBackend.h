#pragma once
// NullBackend: draws nothing and needs no SDL. Every command of the list counts as the
// draw call it would have been, so headless runs report the same statistics.

#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend final : public RenderBackend {
public:
    // A size of 0 follows engine::Screen's frame.
    explicit NullBackend(int width = 0, int height = 0) : width_(width), height_(height) {}

    const char* name() const override { return "null"; }
    int width() const override;
    int height() const override;
    void BeginFrame(const Color&, const PixelBox&) override {}
    int Submit(const DrawList& list) override;
    bool SaveFrame(const std::string& pngPath, std::string& error) override;
    void Present() override {}

private:
    int width_, height_;
};

}  // namespace engine
