/*
 * Opens the page's canvas through SDL and keeps the window and its context together for as long as
 * the object lives. Create acquires the SDL subsystems, the window and the context in that order
 * and undoes the earlier steps when a later one fails. The destructor releases all three, and the
 * other methods query or use the live pair.
 */
#include "engine/platform/web/WebCanvas.h"

#include <SDL.h>
#include <emscripten/html5.h>
#include <fmt/format.h>

namespace Lumo::Engine
{

namespace
{
// Pixels per inch of CSS's reference pixel.
constexpr float k_CssDpi = 96.0f;
} // namespace

std::unique_ptr<WebCanvas> WebCanvas::Create(std::string& o_Problem)
{
    o_Problem.clear();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        o_Problem = fmt::format("SDL could not start in the page: {}", SDL_GetError());
        return nullptr;
    }
    // Clears attributes set earlier in the process. SDL reads these values while creating the
    // window and the context, so they have to be set before both.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    // A canvas without a layout size yet measures 0 and gets 540 by 960 instead; a fractional
    // width such as 411.4 becomes 411.
    const int width = cssWidth >= 1.0 ? static_cast<int>(cssWidth) : 540;
    const int height = cssHeight >= 1.0 ? static_cast<int>(cssHeight) : 960;
    SDL_Window* const window =
        SDL_CreateWindow("Lumo", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (window == nullptr)
    {
        o_Problem = fmt::format("SDL could not take the page's canvas: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext const context = SDL_GL_CreateContext(window);
    if (context == nullptr)
    {
        // The message is composed before the clean-up, whose own SDL calls could replace the error
        // text.
        o_Problem = fmt::format("This browser gives no WebGL2 context: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::make_unique<WebCanvas>(window, context);
}

WebCanvas::WebCanvas(SDL_Window* i_Window, void* i_Context) : m_Window(i_Window), m_Context(i_Context) {}

WebCanvas::~WebCanvas()
{
    // The context goes before the window it was made for, and the subsystems last.
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 WebCanvas::WindowSize() const
{
    glm::ivec2 size{0};
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    return size;
}

glm::ivec2 WebCanvas::DrawableSize() const
{
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

float WebCanvas::Dpi() const
{
    return static_cast<float>(emscripten_get_device_pixel_ratio()) * k_CssDpi;
}

void WebCanvas::MakeCurrent() const
{
    SDL_GL_MakeCurrent(m_Window, m_Context);
}

} // namespace Lumo::Engine
