#pragma once
#include <map>
#include <optional>
#include <string>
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
    void SetInt(const std::string& key, int value) override { values_[key] = value; }
    void SetFloat(const std::string& key, float value) override { values_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    std::optional<StoredValue> Value(const std::string& key) const override {
        auto found = values_.find(key);
        if (found == values_.end()) return std::nullopt;
        return found->second;
    }
    bool Keeps() const override { return keeps_; }
    const std::map<std::string, StoredValue>& Values() const { return values_; }

private:
    std::map<std::string, StoredValue> values_;
    bool keeps_;
};

}  // namespace engine
