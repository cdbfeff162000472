#pragma once
#include <memory>

namespace engine {

/// Base of everything a `Ref` can point at. Copies get a fresh identity: a copy is another object.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<char> Token() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

/// A weak handle to a scene object or component: reads as empty once its target is destroyed.
/// Nothing keeps a raw pointer to another object across a frame; it keeps a Ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : ptr_(target) {  // NOLINT(google-explicit-constructor): a Ref reads like a pointer
        if (target) token_ = target->Token();
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
