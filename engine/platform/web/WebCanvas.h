#pragma once
// The page's canvas as an SDL window with an OpenGL ES 3.0 context, which the browser gives as
// WebGL2. The browser build's counterpart of the desktop's GlWindow: the web entry point makes
// one, the frame loop draws into it. The canvas takes its size from the page (its CSS size, in
// device pixels on a high-density screen); SDL follows the page's resizes.

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace Lumo::Engine
{

class WebCanvas
{
public:
    // Null, with one sentence in o_Problem, when the browser gives no WebGL2 context.
    static std::unique_ptr<WebCanvas> Create(std::string& o_Problem);

    WebCanvas(SDL_Window* i_Window, void* i_Context);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Size in CSS pixels (what pointer events use).
    glm::ivec2 WindowSize() const;
    // Size of the drawing buffer in pixels.
    glm::ivec2 DrawableSize() const;
    // Device pixels per CSS pixel, times the 96 dpi of a CSS inch.
    float Dpi() const;

    void MakeCurrent() const;

private:
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

} // namespace Lumo::Engine
