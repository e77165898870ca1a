#pragma once

#include <utility>

#include "win32/Win32api.h"

namespace valdrome::win32 {

// Owns one system handle and gives it back to the system when it goes, on
// every way out.
template <typename Handle, void (*freigeben)(Handle)>
class Griff {
public:
    Griff() = default;
    explicit Griff(Handle handle) : handle_(handle) {}
    ~Griff() { reset(); }

    Griff(Griff&& anderer) noexcept : handle_(anderer.release()) {}
    Griff& operator=(Griff&& anderer) noexcept {
        if (this != &anderer) reset(anderer.release());
        return *this;
    }
    Griff(const Griff&) = delete;
    Griff& operator=(const Griff&) = delete;

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

    // Gives up ownership without freeing, for a handle the system has already freed.
    Handle release() { return std::exchange(handle_, nullptr); }

    void reset(Handle handle = nullptr) {
        if (handle_ != nullptr) freigeben(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = nullptr;
};

inline void loescheSchrift(HFONT schrift) { DeleteObject(schrift); }
inline void loescheSymbol(HICON symbol) { DestroyIcon(symbol); }
inline void schliesseFenster(HWND fenster) { DestroyWindow(fenster); }

using Schriftgriff = Griff<HFONT, loescheSchrift>;
using Symbolgriff = Griff<HICON, loescheSymbol>;
using Fenstergriff = Griff<HWND, schliesseFenster>;

}  // namespace valdrome::win32
