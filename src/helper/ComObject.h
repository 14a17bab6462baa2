// The reference count of a COM object of ours, once for all the interfaces it implements: AddRef
// and Release override those of each, and the object is deleted with its last reference (from
// whichever thread drops it). Created with one reference, the creator's.
#pragma once

#include <windows.h>

#include <atomic>

// COM interfaces are released, never deleted through a pointer: they have no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

namespace skyvane::winrt {

template <typename... Interfaces>
class ComObject : public Interfaces... {
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

private:
    std::atomic<ULONG> references_{1};
};

}  // namespace skyvane::winrt

#pragma GCC diagnostic pop
