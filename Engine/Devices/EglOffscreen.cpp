/*
 * Opens an OpenGL or OpenGL ES context on EGL's surfaceless platform, so that pictures can be
 * drawn with no window system. The constructor checks for the platform, starts the display,
 * creates a context and makes it current, and throws at whichever of these steps fails. Such a
 * context has no default framebuffer, so drawing has to go into framebuffer objects.
 */
#include <epoxy/egl.h>

#include <stdexcept>
#include <string_view>

#include "Engine/Devices/Offscreen.h"

namespace tavik {
namespace {

bool HasClientExtension(std::string_view name) {
    // Asked of no display, because the platform must be known before a display can be got from it.
    // A null answer counts as not having the extension.
    const char* all = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    return all && std::string_view{all}.find(name) != std::string_view::npos;
}

EGLContext CreateContext(EGLDisplay display) {
    // Desktop OpenGL 3.3 where there is one, else OpenGL ES 3.0: the shaders are written for both.
    const EGLint desktop[] = {EGL_CONTEXT_MAJOR_VERSION,
                              3,
                              EGL_CONTEXT_MINOR_VERSION,
                              3,
                              EGL_CONTEXT_OPENGL_PROFILE_MASK,
                              EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                              EGL_NONE};
    const EGLint embedded[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    for (const auto& [api, attributes] :
         {std::pair{EGL_OPENGL_API, desktop}, {EGL_OPENGL_ES_API, embedded}}) {
        // The bound API decides which kind of context eglCreateContext makes, so this comes first.
        if (!eglBindAPI(api)) continue;
        const EGLint wanted[] = {EGL_RENDERABLE_TYPE,
                                 api == EGL_OPENGL_API ? EGL_OPENGL_BIT : EGL_OPENGL_ES3_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        // Without a matching config the context is asked for with none, which drivers with
        // configless contexts accept; elsewhere creation fails and the loop goes on to the next
        // API.
        if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0) config = nullptr;
        const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
        if (context != EGL_NO_CONTEXT) return context;
    }
    return EGL_NO_CONTEXT;
}

}  // namespace

OffscreenContext::OffscreenContext() {
    if (!HasClientExtension("EGL_MESA_platform_surfaceless")) {
        throw std::runtime_error{"cannot draw without a display: EGL has no surfaceless platform"};
    }
    const EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        throw std::runtime_error{"cannot draw without a display: the surfaceless EGL display does not start"};
    }
    const EGLContext context = CreateContext(display);
    if (context == EGL_NO_CONTEXT) {
        throw std::runtime_error{"cannot draw without a display: no OpenGL 3.3 or OpenGL ES 3.0 context"};
    }
    // Both members must be set before MakeCurrent, which reads them.
    display_ = display;
    context_ = context;
    MakeCurrent();
}

// The display is never terminated: it is one for the whole process, shared by every context on it.
OffscreenContext::~OffscreenContext() {
    // A context that is still current would only be marked for deletion, so it is released first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

void OffscreenContext::MakeCurrent() {
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        throw std::runtime_error{"cannot draw without a display: the context cannot be made current"};
    }
}

}  // namespace tavik
