#pragma once
#include <unordered_map>

#include "engine/core/Ref.hpp"

namespace engine {

/// While a template is copied: which original became which copy, so that references inside the
/// template point into the copy afterwards. References to things outside the template stay as they are.
class CloneMap {
public:
    void Add(const void* original, void* copy) { copies_[original] = copy; }
    template <class T>
    Ref<T> Map(const Ref<T>& ref) const {
        T* target = ref.get();
        if (!target) return ref;
        auto found = copies_.find(target);
        return found == copies_.end() ? ref : Ref<T>(static_cast<T*>(found->second));
    }

private:
    std::unordered_map<const void*, void*> copies_;
};

}  // namespace engine
