#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

/// A stored value of one of the three types.
using StoredValue = std::variant<int, float, std::string>;

/// Persistent values by case-sensitive string key: int, float or string. A missing key (or a key
/// holding another type) reads as 0, 0.0 or "". Every write is kept at once.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual int GetInt(const std::string& key) const = 0;
    virtual float GetFloat(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    /// The value with its type, or nothing when the key is missing.
    virtual std::optional<StoredValue> Value(const std::string& key) const = 0;
    /// False when what is written may not be kept after the game closes: the save file is read-only or
    /// full, a write failed, or there is no file at all. Once false it stays false.
    virtual bool Keeps() const = 0;
    /// How many writes so far did not reach lasting storage (the file refused them, there is no file, or
    /// the copy that carried them to a browser's storage failed). It only grows: a caller compares it
    /// before and after its own writes.
    virtual std::uint64_t Unkept() const = 0;
    /// True while writes that reached the file are still being copied to lasting storage (a browser
    /// copies its file after each write); Unkept() counts them if that copy fails.
    virtual bool Copying() const { return false; }
};

/// Keeps values in memory only: for tests, and when no file can be opened at all (then made with
/// `keeps` false, so that the player is told).
class MemoryStore : public PreferenceStore {
public:
    explicit MemoryStore(bool keeps = true) : keeps_(keeps) {}
    int GetInt(const std::string& key) const override;
    float GetFloat(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
    void SetInt(const std::string& key, int value) override { Put(key, value); }
    void SetFloat(const std::string& key, float value) override { Put(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Put(key, value); }
    void DeleteKey(const std::string& key) override {
        values_.erase(key);
        if (!keeps_) ++unkept_;
    }
    std::optional<StoredValue> Value(const std::string& key) const override {
        auto found = values_.find(key);
        if (found == values_.end()) return std::nullopt;
        return found->second;
    }
    bool Keeps() const override { return keeps_; }
    std::uint64_t Unkept() const override { return unkept_; }
    const std::map<std::string, StoredValue>& Values() const { return values_; }

private:
    void Put(const std::string& key, StoredValue value) {
        values_[key] = std::move(value);
        if (!keeps_) ++unkept_;
    }

    std::map<std::string, StoredValue> values_;
    bool keeps_;
    std::uint64_t unkept_ = 0;
};

}  // namespace engine
