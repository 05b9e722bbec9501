#pragma once

#include <span>
#include <string_view>
#include <tuple>

#include "Engine/Core/Math.h"
#include "Engine/Rooms/Protocol/Argument.h"

/// Lists the member functions that the room may call on this component, by their names:
///
///     class InteractableEventSync : public Component, public RemoteCallable {
///         REMOTE_CALLS(OnGrabRPC, OnUngrabRPC);
///         void OnGrabRPC(int viewId);
///     };
///
/// A call of a name that no component of the view's object lists, or whose arguments are not of the
/// listed function's types, is refused. Arguments may be bool, int, float, std::string, Vec3, Quat and
/// Bytes, taken by value or by const reference.
#define REMOTE_CALLS(...)                                                                              \
    std::span<const ::tavik::RemoteMethod> RemoteMethods() const override {                            \
        using Self = std::remove_cvref_t<decltype(*this)>;                                             \
        static const ::tavik::RemoteMethod methods[] = {TAVIK_CALLS_EXPAND(TAVIK_CALLS(__VA_ARGS__))}; \
        return methods;                                                                                \
    }                                                                                                  \
    static_assert(true)

// The preprocessor's way of looping over up to 64 names.
#define TAVIK_CALLS(name, ...)                   \
    ::tavik::detail::Remote<&Self::name>(#name), \
        __VA_OPT__(TAVIK_MORE_CALLS TAVIK_CALLS_BRACKETS(__VA_ARGS__))
#define TAVIK_MORE_CALLS() TAVIK_CALLS
#define TAVIK_CALLS_BRACKETS ()
#define TAVIK_CALLS_EXPAND(...) \
    TAVIK_CALLS_EXPAND16(TAVIK_CALLS_EXPAND16(TAVIK_CALLS_EXPAND16(TAVIK_CALLS_EXPAND16(__VA_ARGS__))))
#define TAVIK_CALLS_EXPAND16(...) \
    TAVIK_CALLS_EXPAND4(TAVIK_CALLS_EXPAND4(TAVIK_CALLS_EXPAND4(TAVIK_CALLS_EXPAND4(__VA_ARGS__))))
#define TAVIK_CALLS_EXPAND4(...) \
    TAVIK_CALLS_EXPAND1(TAVIK_CALLS_EXPAND1(TAVIK_CALLS_EXPAND1(TAVIK_CALLS_EXPAND1(__VA_ARGS__))))
#define TAVIK_CALLS_EXPAND1(...) __VA_ARGS__

namespace tavik {

class RemoteCallable;

/// One member function that the room may call.
struct RemoteMethod {
    std::string_view name;
    /// Whether these arguments are what the function takes.
    bool (*fits)(std::span<const Argument> arguments);
    /// Calls it with arguments that fit.
    void (*invoke)(RemoteCallable& target, std::span<const Argument> arguments);
};

/// A component whose functions the room may call through the network view on its object.
class RemoteCallable {
public:
    virtual ~RemoteCallable() = default;
    virtual std::span<const RemoteMethod> RemoteMethods() const = 0;
    /// Whether a call of `method` reaches it while its object is hidden, as streams reach a hidden copy;
    /// otherwise only while it is live.
    virtual bool CalledWhileHidden(std::string_view /*method*/) const { return false; }

    const RemoteMethod* FindRemoteMethod(std::string_view name) const {
        for (const RemoteMethod& method : RemoteMethods()) {
            if (method.name == name) return &method;
        }
        return nullptr;
    }
};

namespace detail {

/// The type that carries a C++ type on the wire.
template <class T>
struct Carried {
    using Type = T;
};
template <>
struct Carried<const char*> {
    using Type = std::string;
};

template <class T>
concept Carriable = requires { std::get<typename Carried<std::decay_t<T>>::Type>(std::declval<Argument>()); };

template <class Class, class... Args>
RemoteMethod MakeRemote(std::string_view name, auto call) {
    using Taken = std::tuple<typename Carried<std::decay_t<Args>>::Type...>;
    static_assert((Carriable<Args> && ...),
                  "a remote call takes bool, int, float, text, Vec3, Quat or Bytes");
    static constexpr auto fits = [](std::span<const Argument> arguments) {
        if (arguments.size() != sizeof...(Args)) return false;
        return [&]<size_t... I>(std::index_sequence<I...>) {
            return (std::holds_alternative<std::tuple_element_t<I, Taken>>(arguments[I]) && ...);
        }(std::index_sequence_for<Args...>{});
    };
    static constexpr auto invoke = [](RemoteCallable& target, std::span<const Argument> arguments) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            decltype(call)::Invoke(dynamic_cast<Class&>(target),
                                   std::get<std::tuple_element_t<I, Taken>>(arguments[I])...);
        }(std::index_sequence_for<Args...>{});
    };
    return {name, +fits, +invoke};
}

template <auto Method>
struct Caller {
    static void Invoke(auto& target, const auto&... arguments) { (void)(target.*Method)(arguments...); }
};

template <auto Method, class Result, class Class, class... Args>
RemoteMethod Remote(std::string_view name, Result (Class::*)(Args...)) {
    return MakeRemote<Class, Args...>(name, Caller<Method>{});
}

template <auto Method, class Result, class Class, class... Args>
RemoteMethod Remote(std::string_view name, Result (Class::*)(Args...) const) {
    return MakeRemote<Class, Args...>(name, Caller<Method>{});
}

template <auto Method>
RemoteMethod Remote(std::string_view name) {
    return Remote<Method>(name, Method);
}

}  // namespace detail

/// A value as the room carries it.
template <class T>
Argument ToArgument(const T& value) {
    return typename detail::Carried<std::decay_t<T>>::Type(value);
}

}  // namespace tavik
