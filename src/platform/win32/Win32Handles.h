// Owners for the few kinds of Windows handle the platform layer opens, so every early return
// closes what was opened.
#pragma once

#include <windows.h>

#include <utility>

namespace skyvane::platform::win32 {

// A kernel handle (process, semaphore, token, file, pipe). Null and INVALID_HANDLE_VALUE are
// both "nothing": the APIs disagree on which one they return on failure.
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE handle) : handle_(handle) {}
    ~UniqueHandle() { Reset(); }
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            Reset(std::exchange(other.handle_, nullptr));
        }
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    HANDLE Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
    void Reset(HANDLE handle = nullptr) {
        if (*this) {
            CloseHandle(handle_);
        }
        handle_ = handle;
    }

private:
    HANDLE handle_ = nullptr;
};

// An open registry key.
class UniqueHKey {
public:
    UniqueHKey() = default;
    ~UniqueHKey() { Reset(); }
    UniqueHKey(const UniqueHKey&) = delete;
    UniqueHKey& operator=(const UniqueHKey&) = delete;

    HKEY Get() const { return key_; }
    // For the APIs that hand the key out through a pointer.
    HKEY* Out() {
        Reset();
        return &key_;
    }
    void Reset() {
        if (key_ != nullptr) {
            RegCloseKey(key_);
            key_ = nullptr;
        }
    }

private:
    HKEY key_ = nullptr;
};

// Memory the system allocated with LocalAlloc for us (DPAPI output).
template <typename T>
class LocalMemory {
public:
    LocalMemory() = default;
    ~LocalMemory() {
        if (memory_ != nullptr) {
            LocalFree(memory_);
        }
    }
    LocalMemory(const LocalMemory&) = delete;
    LocalMemory& operator=(const LocalMemory&) = delete;
    T** Out() { return &memory_; }
    T* Get() const { return memory_; }

private:
    T* memory_ = nullptr;
};

}  // namespace skyvane::platform::win32
