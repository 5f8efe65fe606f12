/*
 * Runs the callbacks stored in scene data and converts them between JSON and memory. Reading
 * resolves each entry's target, looks the method up on the target's own type, then converts the
 * argument to the kind that method declares, so the three steps must stay in that order. Invoking
 * later needs no lookup by name, because the entry already holds the target and the method
 * description. An argument that is absent stays std::monostate throughout, and that state decides
 * at invoke time whether the caller's value is passed on.
 */
#include "engine/Callbacks.h"

#include <nlohmann/json.hpp>

#include "engine/Codecs.h"
#include "engine/LoadContext.h"

namespace trackside::engine {

namespace {
// What a method that takes an argument gets from an entry and a list that give none.
Value PlainValue(ArgKind kind) {
    // Gives the alternative of Value that the method's kind asks for, so a Float method gets 0.0f
    // and not an int 0.
    switch (kind) {
        case ArgKind::None:
            return {};
        case ArgKind::Bool:
            return false;
        case ArgKind::Int:
            return 0;
        case ArgKind::Float:
            return 0.0f;
        case ArgKind::String:
            return std::string();
        case ArgKind::Reference:
            return Ptr<Object>();
    }
    return {};
}
}  // namespace

void CallbackListBase::InvokeEntries(const Value& dynamicArg) const {
    for (const PersistentCall& call : entries_) {
        Object* target = call.target.Get();
        // Entries whose target is null or whose method is not set are skipped; the rest still run
        // in order.
        if (!target || !call.method) continue;
        const bool wantsArg = call.method->arg != ArgKind::None;
        const bool ownArg = !std::holds_alternative<std::monostate>(call.arg);
        // The entry's own argument wins over the caller's: with 5 stored and 9 passed to Invoke,
        // an Int method gets 5, and it gets 9 only if nothing is stored. A method without a
        // parameter never sees the caller's value.
        if (!wantsArg || ownArg) {
            call.method->invoke(*target, call.arg);
        } else if (!std::holds_alternative<std::monostate>(dynamicArg)) {
            call.method->invoke(*target, dynamicArg);
        } else {
            call.method->invoke(*target, PlainValue(call.method->arg));
        }
    }
}

Value ArgumentFromJson(const MethodInfo& method, const nlohmann::json& arg, LoadContext& ctx) {
    switch (method.arg) {
        case ArgKind::None:
            if (!arg.is_null()) throw FieldError("method " + method.name + " takes no argument");
            return {};
        case ArgKind::Bool:
            if (!arg.is_boolean()) ThrowWrongType("a bool argument", arg);
            return arg.get<bool>();
        case ArgKind::Int:
            if (!arg.is_number_integer()) ThrowWrongType("an integer argument", arg);
            return arg.get<int>();
        case ArgKind::Float:
            if (!arg.is_number()) ThrowWrongType("a number argument", arg);
            return arg.get<float>();
        case ArgKind::String:
            if (!arg.is_string()) ThrowWrongType("a string argument", arg);
            return arg.get<std::string>();
        case ArgKind::Reference: {
            // A null reference is still a Ptr<Object>, not std::monostate, so InvokeEntries counts
            // it as the entry's own argument and does not substitute the caller's value.
            if (arg.is_null()) return Ptr<Object>();
            if (!arg.is_string()) ThrowWrongType("a reference argument", arg);
            Object* o = ctx.ResolveAny(arg.get<std::string>());
            // Without argType the method accepts an object of any type.
            if (method.argType && !o->GetType().IsA(method.argType()))
                throw FieldError("argument must be a " + method.argType().Name());
            return Ptr<Object>(o);
        }
    }
    return {};
}

void ReadCallbackEntries(CallbackListBase& list, const nlohmann::json& value, LoadContext& ctx) {
    if (!value.is_array()) ThrowWrongType("an array of callback entries", value);
    // Reading replaces the list. If entry 2 fails, entries 0 and 1 have already been added and
    // stay.
    list.ClearEntries();
    for (size_t i = 0; i < value.size(); ++i) {
        const auto& e = value[i];
        const std::string at = "/" + std::to_string(i);
        try {
            if (!e.is_object()) ThrowWrongType("a callback entry object", e);
            // Unknown keys are errors, so a misspelt "arg" cannot silently turn into a call with a
            // default argument.
            for (const auto& [key, v] : e.items()) {
                if (key != "target" && key != "method" && key != "arg") {
                    FieldError err("unknown key \"" + key + "\" in a callback entry");
                    err.Prepend("/" + key);
                    throw err;
                }
            }
            if (!e.contains("target") || !e["target"].is_string())
                throw FieldError("callback entry needs a \"target\" reference");
            if (!e.contains("method") || !e["method"].is_string())
                throw FieldError("callback entry needs a \"method\" name");
            PersistentCall call;
            Object* target = nullptr;
            try {
                target = ctx.ResolveAny(e["target"].get<std::string>());
            } catch (FieldError& err) {
                err.Prepend("/target");
                throw;
            }
            const std::string method = e["method"].get<std::string>();
            call.method = target->GetType().FindMethod(method);
            if (!call.method) {
                FieldError err(target->GetType().Name() + " has no invokable method \"" + method +
                               "\"");
                err.Prepend("/method");
                throw err;
            }
            call.target = target;
            if (e.contains("arg")) {
                try {
                    call.arg = ArgumentFromJson(*call.method, e["arg"], ctx);
                } catch (FieldError& err) {
                    err.Prepend("/arg");
                    throw;
                }
            }
            list.AddEntry(std::move(call));
        } catch (FieldError& err) {
            // Paths grow from the inside out: a bad argument in entry 2 gets "/arg" first and "/2"
            // here, giving "/2/arg".
            err.Prepend(at);
            throw;
        }
    }
}

nlohmann::json WriteCallbackEntries(const CallbackListBase& list, WriteContext& ctx) {
    auto out = nlohmann::json::array();
    for (const PersistentCall& call : list.Entries()) {
        nlohmann::json e;
        e["target"] = ctx.Reference(call.target.Get());
        e["method"] = call.method ? call.method->name : "";
        // An entry without a stored argument gets no "arg" key, so reading it back leaves it open
        // to the caller's value.
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, Ptr<Object>>)
                    e["arg"] = ctx.Reference(v.Get());
                else if constexpr (std::is_same_v<V, float>)
                    e["arg"] = JsonNumber(v);
                else if constexpr (!std::is_same_v<V, std::monostate>)
                    e["arg"] = v;
            },
            call.arg);
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace trackside::engine
