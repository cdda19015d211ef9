#pragma once
// The browser toolchain's libc++ has the ranges library's views but none of its
// algorithms. The ones the game uses are given here, over the classic algorithms, with
// the same calls: a range, then a predicate or comparator, then a projection. Included
// ahead of every source of the browser build (cmake/Web.cmake); the desktop build uses
// the standard library's own.

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std::ranges {
namespace web_compat {

struct Identity {
    template <class T>
    constexpr T&& operator()(T&& t) const noexcept {
        return std::forward<T>(t);
    }
};

// A predicate on projected elements.
template <class Pred, class Proj>
auto Projected(Pred& pred, Proj& proj) {
    return
        [&](auto&& x) -> bool { return std::invoke(pred, std::invoke(proj, std::forward<decltype(x)>(x))); };
}

// A comparator on projected elements; `{}` for the comparator is std::less<>.
template <class Comp, class Proj>
auto ProjectedOrder(Comp& comp, Proj& proj) {
    return [&](auto&& a, auto&& b) -> bool {
        return std::invoke(comp, std::invoke(proj, std::forward<decltype(a)>(a)),
                           std::invoke(proj, std::forward<decltype(b)>(b)));
    };
}

}  // namespace web_compat

template <class R, class T, class Proj = web_compat::Identity>
auto find(R&& r, const T& value, Proj proj = {}) {
    return std::find_if(std::begin(r), std::end(r),
                        [&](auto&& x) { return std::invoke(proj, std::forward<decltype(x)>(x)) == value; });
}

template <class R, class Pred, class Proj = web_compat::Identity>
auto find_if(R&& r, Pred pred, Proj proj = {}) {
    return std::find_if(std::begin(r), std::end(r), web_compat::Projected(pred, proj));
}

template <class R, class Pred, class Proj = web_compat::Identity>
bool any_of(R&& r, Pred pred, Proj proj = {}) {
    return std::any_of(std::begin(r), std::end(r), web_compat::Projected(pred, proj));
}

template <class R, class Pred, class Proj = web_compat::Identity>
bool all_of(R&& r, Pred pred, Proj proj = {}) {
    return std::all_of(std::begin(r), std::end(r), web_compat::Projected(pred, proj));
}

template <class R, class Pred, class Proj = web_compat::Identity>
bool none_of(R&& r, Pred pred, Proj proj = {}) {
    return std::none_of(std::begin(r), std::end(r), web_compat::Projected(pred, proj));
}

template <class R, class Pred, class Proj = web_compat::Identity>
auto count_if(R&& r, Pred pred, Proj proj = {}) {
    return std::count_if(std::begin(r), std::end(r), web_compat::Projected(pred, proj));
}

template <class R1, class R2, class Pred = std::equal_to<>>
bool equal(R1&& a, R2&& b, Pred pred = {}) {
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), pred);
}

template <class R, class Comp = std::less<>, class Proj = web_compat::Identity>
void sort(R&& r, Comp comp = {}, Proj proj = {}) {
    std::sort(std::begin(r), std::end(r), web_compat::ProjectedOrder(comp, proj));
}

template <class R, class Comp = std::less<>, class Proj = web_compat::Identity>
void stable_sort(R&& r, Comp comp = {}, Proj proj = {}) {
    std::stable_sort(std::begin(r), std::end(r), web_compat::ProjectedOrder(comp, proj));
}

}  // namespace std::ranges
#endif
