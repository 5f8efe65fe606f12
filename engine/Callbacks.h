#pragma once
// Callback lists: entries set in scene data (a target, a method, at most one argument) plus
// listeners that code adds and removes at run time. Invoking runs the scene entries in order,
// then the listeners in the order they were added.
#include <nlohmann/json_fwd.hpp>
#include <utility>
#include <vector>

#include "engine/Event.h"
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

  protected:
    // Runs the scene entries; `dynamicArg` goes to one-argument methods whose entry has no
    // argument of its own.
    void InvokeEntries(const Value& dynamicArg) const;
    std::vector<PersistentCall> entries_;
};

template <class... A>
class Callbacks : public CallbackListBase {
    static_assert(sizeof...(A) <= 1, "callback lists take zero or one argument");

  public:
    using Listener = typename Event<A...>::Listener;

    Callbacks() = default;
    // A copy takes the scene entries only: listeners stay with the list they were added to.
    // (Lists of records holding callback lists are sized while a file loads, before code adds
    // any listener.)
    Callbacks(const Callbacks& other) : CallbackListBase(other) {}
    Callbacks& operator=(const Callbacks& other) {
        CallbackListBase::operator=(other);
        return *this;
    }

    // Returns a handle for RemoveListener.
    int AddListener(Listener listener) { return listeners_.AddListener(std::move(listener)); }
    void RemoveListener(int handle) { listeners_.RemoveListener(handle); }
    void RemoveAllListeners() { listeners_.RemoveAllListeners(); }
    bool HasListeners() const { return !listeners_.Empty(); }

    void Invoke(A... args) const {
        if constexpr (sizeof...(A) == 0) {
            InvokeEntries(Value{});
        } else {
            InvokeEntries(ToValue(args...));
        }
        listeners_.Invoke(args...);
    }

  private:
    template <class T>
    static Value ToValue(const T& v) {
        if constexpr (std::is_pointer_v<T>)
            return Value(Ptr<Object>(v));
        else if constexpr (std::is_enum_v<T>)
            return Value(static_cast<int>(v));
        else
            return Value(v);
    }
    Event<A...> listeners_;
};

using CallbackList = Callbacks<>;

void ReadCallbackEntries(CallbackListBase& list, const nlohmann::json& value, LoadContext& ctx);
nlohmann::json WriteCallbackEntries(const CallbackListBase& list, WriteContext& ctx);

// Converts a JSON argument (scene data, scenario step) to the method's argument kind.
Value ArgumentFromJson(const MethodInfo& method, const nlohmann::json& arg, LoadContext& ctx);

}  // namespace trackside::engine
