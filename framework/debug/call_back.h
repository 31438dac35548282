// The framework's names for multicast callbacks: CallBack<> takes nothing, CallBack<A, B> takes two
// arguments, and CallBackR<R, A> answers with an R.
#pragma once

#include "engine/core/callback.h"

namespace tamberlode {

template <class... Arguments>
using CallBack = Callback<void(Arguments...)>;

template <class Result, class... Arguments>
using CallBackR = Callback<Result(Arguments...)>;

}  // namespace tamberlode
