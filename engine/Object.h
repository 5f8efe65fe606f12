#pragma once
// Base of everything the engine can reference: scene objects, components and data assets.
// References to objects are Ptr<T>: they read as empty once the object is gone, so a missing
// reference never dangles.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace trackside::engine {

class TypeInfo;

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const TypeInfo& GetType() const = 0;
    // The object's own name (scene object name, asset name); components answer their object's.
    virtual const std::string& GetName() const = 0;

    // Shared with every Ptr to this object; expires when the object is deleted.
    const std::shared_ptr<void>& Life() const { return life_; }

  private:
    std::shared_ptr<void> life_;
};

// Thrown when code goes through an empty reference; the engine boundary logs it.
class MissingReferenceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowMissingReference(const char* typeName);

template <class T>
class Ptr {
  public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* object) : object_(object) {
        if (object) life_ = object->Life();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ptr(const Ptr<U>& other) : Ptr(other.Get()) {}

    T* Get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return !life_.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) ThrowMissingReference(typeid(T).name());
        return *object_;
    }
    template <class U>
    bool operator==(const Ptr<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace trackside::engine
