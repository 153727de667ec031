#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The preferences in memory, and which of them the disk still lacks. Safe on any thread.
///
/// An ordinary edit settles at once and is due on disk when its frame ends. An edit made under a hold reads back too,
/// but lies on top of the settled values until the transaction that it belongs to has been committed.
class PrefsStore {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// Keys to store, or, without a value, to delete.
    using Changes = std::map<std::string, std::optional<Value>>;

    enum class Hold { None, Save, Transaction };

    /// Puts the calling thread's edits under a hold for as long as it lives.
    class HoldScope {
    public:
        explicit HoldScope(Hold hold);
        ~HoldScope();
        HoldScope(const HoldScope&) = delete;
        HoldScope& operator=(const HoldScope&) = delete;

    private:
        Hold outer;
    };

    static PrefsStore& Instance();
    static Hold CurrentHold();

    /// Forgets everything and starts from what the disk holds.
    void Reset(Values stored);

    std::optional<Value> Get(std::string_view key) const;
    /// None deletes the key.
    void Set(std::string_view key, std::optional<Value> value);
    void Add(std::string_view key, int amount);

    /// Makes the ordinary edits so far due on disk. Answers whether anything is due.
    bool EndFrame();
    /// What a transaction writes: everything due, and the edits under its hold.
    Changes ToWrite(Hold hold) const;
    /// The transaction that wrote `written` has been committed.
    void Committed(Hold hold, const Changes& written);
    void Discard(Hold hold);

private:
    struct Edit {
        std::string key;
        std::optional<Value> value;
        bool adds = false;  ///< `value` is an amount to add, not the new value.
        Hold hold = Hold::None;

        void ApplyTo(std::optional<Value>& target) const;
    };

    void Record(Edit edit);
    std::optional<Value> Settled(std::string_view key) const;
    /// Answers whether the value changed.
    bool Settle(const Edit& edit);

    mutable std::mutex mutex;
    Values settled;
    std::vector<Edit> held;
    std::set<std::string> changedThisFrame;
    Changes due;
};
