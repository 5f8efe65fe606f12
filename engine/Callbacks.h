#pragma once
// Callback lists: entries set in scene data (a target, a method, at most one argument) plus
// listeners that code adds and removes at run time. Invoking runs the scene entries in order,
// then the listeners in the order they were added.
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/TypeInfo.h"

namespace trackside::engine {

class LoadContext;
class WriteContext;

struct PersistentCall {
    Ptr<Object> target;
    const MethodInfo* method = nullptr;
    Value arg;
};

class CallbackListBase {
public:
    const std::vector<PersistentCall>& Entries() const { return entries_; }
    void AddEntry(PersistentCall call) { entries_.push_back(std::move(call)); }
    void ClearEntries() { entries_.clear(); }
    size_t ListenerCount() const { return listenerCount_; }

protected:
    // Runs the scene entries; `dynamicArg` goes to one-argument methods whose entry has no
    // argument of its own.
    void InvokeEntries(const Value& dynamicArg) const;
    std::vector<PersistentCall> entries_;
    size_t listenerCount_ = 0;
};

template <class... A>
class Callbacks : public CallbackListBase {
    static_assert(sizeof...(A) <= 1, "callback lists take zero or one argument");

public:
    using Listener = std::function<void(A...)>;

    // Returns a handle for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.emplace_back(nextHandle_, std::move(listener));  // a deque keeps running listeners in place
        listenerCount_ = listeners_.size();
        return nextHandle_++;
    }
    void RemoveListener(int handle) {
        for (auto& l : listeners_) {
            if (l.first == handle) {
                l.first = 0;
                l.second = nullptr;
            }
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) {
            l.first = 0;
            l.second = nullptr;
        }
        Compact();
    }

    void Invoke(A... args) const {
        if constexpr (sizeof...(A) == 0) {
            InvokeEntries(Value{});
        } else {
            InvokeEntries(ToValue(args...));
        }
        // A listener may add or remove listeners while running: removed ones are blanked and
        // dropped once no invocation is walking the list.
        ++invoking_;
        for (size_t i = 0; i < listeners_.size(); ++i) {
            if (listeners_[i].second) listeners_[i].second(args...);
        }
        --invoking_;
        const_cast<Callbacks*>(this)->Compact();
    }

private:
    template <class T>
    static Value ToValue(const T& v) {
        if constexpr (std::is_pointer_v<T>) return Value(Ptr<Object>(v));
        else if constexpr (std::is_enum_v<T>) return Value(static_cast<int>(v));
        else return Value(v);
    }
    void Compact() {
        if (invoking_ > 0) return;
        std::erase_if(listeners_, [](const auto& l) { return l.first == 0; });
        listenerCount_ = listeners_.size();
    }
    std::deque<std::pair<int, Listener>> listeners_;
    int nextHandle_ = 1;
    mutable int invoking_ = 0;
};

using CallbackList = Callbacks<>;

void ReadCallbackEntries(CallbackListBase& list, const nlohmann::json& value, LoadContext& ctx);
nlohmann::json WriteCallbackEntries(const CallbackListBase& list, WriteContext& ctx);

// Converts a JSON argument (scene data, scenario step) to the method's argument kind.
Value ArgumentFromJson(const MethodInfo& method, const nlohmann::json& arg, LoadContext& ctx);

}  // namespace trackside::engine
