#pragma once
// Value names of enumerations that scene files and reports write by name. Declare them next to
// the enumeration, in its header, so every field of that type can read them:
//   TRACKSIDE_ENUM(trackside::AdType, "Interstitial", "Reward", "Banner")
// Values are 0, 1, 2... in the order given.
#include <span>
#include <string_view>

namespace trackside::engine {

template <class E>
struct EnumNames {
    static constexpr bool defined = false;
};

}  // namespace trackside::engine

#define TRACKSIDE_ENUM(Enum, ...)                                      \
    template <>                                                        \
    struct trackside::engine::EnumNames<Enum> {                        \
        static constexpr bool defined = true;                          \
        static constexpr std::string_view typeName = #Enum;            \
        static std::span<const std::string_view> Names() {             \
            static constexpr std::string_view names[] = {__VA_ARGS__}; \
            return names;                                              \
        }                                                              \
    };
