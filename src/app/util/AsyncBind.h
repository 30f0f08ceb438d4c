#pragma once
// async::bind turns any function that takes a completion callback among its
// arguments into an AsyncFunc: async::callback marks where the completion goes.
//   bool ok = co_await async::call(async::bind(openDialog, title, async::callback));
// The completion's types are read from the function's parameter at the marker
// (a std::function<void(T...)>); otherwise name them: async::bind<T...>(f, ...).

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "app/util/AsyncFunc.h"

namespace async {

// The marker: stands among bind()'s arguments where the completion goes. When
// called itself (a marker left at an earlier position) it does nothing.
struct Callback {
    template <class... A>
    void operator()(A&&...) const noexcept {}
};
inline constexpr Callback callback{};

namespace detail {

inline constexpr std::size_t kNoMarker = static_cast<std::size_t>(-1);

// The position of the last marker among A..., or kNoMarker.
template <class... A>
constexpr std::size_t lastMarker() {
    std::size_t at = kNoMarker, i = 0;
    ((at = std::is_same_v<std::decay_t<A>, Callback> ? i : at, ++i), ...);
    return at;
}

// The parameter list of a callable as a std::tuple; the object comes first for
// member functions. Not defined for overloaded or generic callables.
template <class F, class = void>
struct Params {};
template <class Ret, class... P>
struct Params<Ret(P...)> {
    using type = std::tuple<P...>;
};
template <class Ret, class... P>
struct Params<Ret(P...) noexcept> : Params<Ret(P...)> {};
template <class Ret, class... P>
struct Params<Ret (*)(P...)> : Params<Ret(P...)> {};
template <class Ret, class... P>
struct Params<Ret (*)(P...) noexcept> : Params<Ret(P...)> {};
template <class Ret, class C, class... P>
struct Params<Ret (C::*)(P...)> : Params<Ret(C*, P...)> {};
template <class Ret, class C, class... P>
struct Params<Ret (C::*)(P...) noexcept> : Params<Ret(C*, P...)> {};
template <class Ret, class C, class... P>
struct Params<Ret (C::*)(P...) const> : Params<Ret(const C*, P...)> {};
template <class Ret, class C, class... P>
struct Params<Ret (C::*)(P...) const noexcept> : Params<Ret(const C*, P...)> {};

// A call operator's parameters, without its object.
template <class M>
struct CallParams {};
template <class Ret, class C, class... P>
struct CallParams<Ret (C::*)(P...)> : Params<Ret(P...)> {};
template <class Ret, class C, class... P>
struct CallParams<Ret (C::*)(P...) const> : Params<Ret(P...)> {};
template <class Ret, class C, class... P>
struct CallParams<Ret (C::*)(P...) noexcept> : Params<Ret(P...)> {};
template <class Ret, class C, class... P>
struct CallParams<Ret (C::*)(P...) const noexcept> : Params<Ret(P...)> {};
template <class F>
struct Params<F, std::void_t<decltype(&F::operator())>> : CallParams<decltype(&F::operator())> {};

// The AsyncFunc whose completion fits a parameter of type P.
template <class P>
struct FuncFor {};
template <class... X>
struct FuncFor<std::function<void(X...)>> {
    using type = AsyncFunc<std::decay_t<X>...>;
};

template <class F, std::size_t At>
using DeducedFunc = typename FuncFor<
    std::remove_cvref_t<std::tuple_element_t<At, typename Params<std::decay_t<F>>::type>>>::type;

template <class F, std::size_t At>
concept Deducible = requires {
    typename DeducedFunc<F, At>;
};

template <bool IsMarker, class A, class D>
decltype(auto) pick(A& arg, D& done) {
    if constexpr (IsMarker) {
        return std::move(done);
    } else {
        return (arg);
    }
}

template <std::size_t At, class F, class Bound, class Done, std::size_t... I>
void invokeAt(F& f, Bound& bound, Done& done, std::index_sequence<I...>) {
    std::invoke(f, pick<I == At>(std::get<I>(bound), done)...);
}

template <std::size_t At, class Func, class F, class... Args>
Func bindAt(F f, Args... args) {
    return Func([f = std::move(f),
                 bound = std::tuple<Args...>(std::move(args)...)](typename Func::Completion done) mutable {
        invokeAt<At>(f, bound, done, std::index_sequence_for<Args...>{});
    });
}

}  // namespace detail

// An AsyncFunc whose start calls f with the arguments (kept by value), the last
// async::callback among them replaced by the completion. R... names the
// completion's types when they cannot be read from f.
template <class... R, class F, class... Args>
[[nodiscard]] auto bind(F f, Args... args) {
    constexpr std::size_t at = detail::lastMarker<Args...>();
    static_assert(at != detail::kNoMarker, "async::bind: put async::callback where the completion goes");
    if constexpr (sizeof...(R) > 0) {
        return detail::bindAt<at, AsyncFunc<R...>>(std::move(f), std::move(args)...);
    } else {
        static_assert(detail::Deducible<F, at>,
                      "async::bind: the completion's types cannot be read from the function; "
                      "name them: async::bind<T...>(f, ...)");
        return detail::bindAt<at, detail::DeducedFunc<F, at>>(std::move(f), std::move(args)...);
    }
}

}  // namespace async
