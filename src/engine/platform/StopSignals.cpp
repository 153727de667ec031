#include "engine/platform/StopSignals.h"

#include <atomic>
#include <csignal>
#include <utility>

#include <SDL.h>

namespace engine::StopSignals {
namespace {

/// Written by the handler, which may touch nothing else.
std::atomic<bool> heard = false;
static_assert(std::atomic<bool>::is_always_lock_free);

std::function<bool()> stopHandler;

void Note(int) {
    heard.store(true, std::memory_order_relaxed);
}

}  // namespace

void LeaveToSystem() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

void Catch() {
    LeaveToSystem();
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // A signal must not make a read or write of the save fail half way.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

void OnStop(std::function<bool()> keepsFirst) {
    stopHandler = std::move(keepsFirst);
}

bool EndsNow() {
    if (!heard.exchange(false, std::memory_order_relaxed)) return false;
    return !stopHandler || !stopHandler();
}

void Reset() {
    stopHandler = nullptr;
    heard = false;
}

}  // namespace engine::StopSignals
