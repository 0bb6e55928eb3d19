#pragma once

#include <cstdint>
#include <memory>

namespace outline {

/// What an item's owner hangs on it: an object that goes with the item, a pointer that is only lent, or a number.
/// Copies share the object, so it is deleted once, with the last of them.
class ItemData {
public:
    ItemData() = default;
    ItemData(std::nullptr_t) {}

    template <class Type>
    ItemData(Type* lent) : value_(reinterpret_cast<std::uintptr_t>(lent))
    {
    }

    template <class Type, class Deleter>
    ItemData(std::unique_ptr<Type, Deleter> object) : ItemData(object.get())
    {
        holder_ = std::make_shared<std::unique_ptr<Type, Deleter>>(std::move(object));
        disown_ = [](void* holder) { static_cast<std::unique_ptr<Type, Deleter>*>(holder)->release(); };
    }

    static ItemData Number(std::uintptr_t number)
    {
        ItemData data;
        data.value_ = number;
        return data;
    }

    /// `Type` must be the type that was given.
    template <class Type>
    Type* As() const
    {
        return reinterpret_cast<Type*>(value_);
    }

    std::uintptr_t AsNumber() const { return value_; }
    explicit operator bool() const { return value_ != 0; }

    /// Leaves deleting the object to whoever has taken its pointer.
    void Disown()
    {
        if (holder_)
            disown_(holder_.get());
    }

private:
    std::uintptr_t value_ = 0;
    std::shared_ptr<void> holder_;
    void (*disown_)(void* holder) = nullptr;
};

} // namespace outline
