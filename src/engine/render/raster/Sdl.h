/*
 * Gives each SDL resource a unique_ptr whose type names the function that frees it, and turns
 * SDL's last error into an exception.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace engine {

template <auto destroy>
struct DestroyWith {
    // Called only for a pointer that is not null, as unique_ptr promises.
    template <class T>
    void operator()(T* resource) const {
        destroy(resource);
    }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, DestroyWith<destroy>>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Throws "<failure>: <SDL's reason>".
[[noreturn]] inline void ThrowSdlError(const std::string& failure) {
    throw std::runtime_error(failure + ": " + SDL_GetError());
}

}  // namespace engine
