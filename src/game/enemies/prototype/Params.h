/*
 * From TwoParam up, each bundle inherits the smaller one and adds a value, so value1 keeps its
 * name at every size. Inside a `std::any`, though, a ThreeParam is not found by asking for its
 * TwoParam base.
 */
#pragma once

namespace kivra {

/// A bundle of values for one change of state.
struct IParam {
protected:
    IParam() = default;
};

template <class T>
struct OneParam : IParam {
    T value{};
};

template <class T1, class T2>
struct TwoParam : IParam {
    T1 value1{};
    T2 value2{};
};

template <class T1, class T2, class T3>
struct ThreeParam : TwoParam<T1, T2> {
    T3 value3{};
};

template <class T1, class T2, class T3, class T4>
struct FourParam : ThreeParam<T1, T2, T3> {
    T4 value4{};
};

template <class T1, class T2, class T3, class T4, class T5>
struct FiveParam : FourParam<T1, T2, T3, T4> {
    T5 value5{};
};

template <class T1, class T2, class T3, class T4, class T5, class T6>
struct SixParam : FiveParam<T1, T2, T3, T4, T5> {
    T6 value6{};
};

} // namespace kivra
