/*
 * Reads typed values from the in-memory map through one template that the three getters share.
 */
#include "engine/store/PreferenceStore.hpp"

namespace engine {

namespace {
template <class T>
T Read(const std::map<std::string, StoredValue>& values, const std::string& key) {
    auto found = values.find(key);
    if (found == values.end()) return T{};
    // get_if gives null for another type, so a stored int 3 reads as 0 through GetFloat.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : T{};
}
}  // namespace

int MemoryStore::GetInt(const std::string& key) const { return Read<int>(values_, key); }
float MemoryStore::GetFloat(const std::string& key) const { return Read<float>(values_, key); }
std::string MemoryStore::GetString(const std::string& key) const { return Read<std::string>(values_, key); }

}  // namespace engine
