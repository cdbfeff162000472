#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine::sdl {

/// Values by key, kept while their total cost fits a budget. `Find` and `Insert` mark an entry as used
/// in the current frame; `EndFrame` then drops the least recently used entries until the cost fits,
/// but never one used in the frame just ended, so a busy frame never throws out its own pictures. It
/// also drops every entry not used in the last kStaleFrames frames: what a scene that has gone, or a
/// motion that is over (a pop draws its item at many sizes), left behind, so that a still menu keeps
/// only its own pictures. Users without frames call `Trim` with their own rule for what must stay.
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    static constexpr std::uint64_t kStaleFrames = 20;

    explicit LruCache(std::size_t budget) : budget_(budget) {}
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    /// The value stored for `key`, or nullptr.
    Value* Find(const Key& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        found->second->frame = frame_;
        return &found->second->value;
    }

    /// Stores `value` for `key` (replacing an older one) at `cost` towards the budget.
    Value& Insert(const Key& key, Value value, std::size_t cost) {
        Erase(key);
        entries_.push_front(Entry{key, std::move(value), cost, frame_});
        index_.emplace(key, entries_.begin());
        cost_ += cost;
        return entries_.front().value;
    }

    void EndFrame() {
        TrimWhere([this](const Entry& entry) { return entry.frame == frame_; });
        while (!entries_.empty() && entries_.back().frame + kStaleFrames < frame_) {
            cost_ -= entries_.back().cost;
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
        ++frame_;
    }

    std::size_t Size() const { return entries_.size(); }

    /// Drops least recently used entries while over the budget, except those `keep(value)` is true for.
    template <class Keep>
    void Trim(Keep keep) {
        TrimWhere([&keep](const Entry& entry) { return keep(entry.value); });
    }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
        std::uint64_t frame;
    };

    template <class Keep>
    void TrimWhere(Keep keep) {
        for (auto it = entries_.end(); cost_ > budget_ && it != entries_.begin();) {
            --it;
            if (keep(*it)) continue;
            cost_ -= it->cost;
            index_.erase(it->key);
            it = entries_.erase(it);
        }
    }

    void Erase(const Key& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return;
        cost_ -= found->second->cost;
        entries_.erase(found->second);
        index_.erase(found);
    }

    std::size_t budget_;
    std::size_t cost_ = 0;
    std::uint64_t frame_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

/// Mixes `value`'s hash into `seed`, for the caches' key hashes.
template <class T>
void HashCombine(std::size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

}  // namespace engine::sdl
