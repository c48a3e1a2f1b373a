#pragma once

/// The coins that a rewarded ad earns once in a while. The shop and the coins popup make the same offer, and share its
/// wait.

#include <chrono>

#include "platform/reply.h"

namespace tindrel::FreeCoins {

inline constexpr int AMOUNT = 200;

using TimeLeft = std::chrono::hh_mm_ss<std::chrono::seconds>;

/// Until the offer returns, in whole seconds; zero while it stands.
TimeLeft WaitLeft();

/// Plays the ad, or tells the player how long to wait. Once the ad was watched to its end the coins are added and the
/// wait begins, whatever has become of the caller; then `granted` is called.
void Request(Reply<> granted);

}  // namespace tindrel::FreeCoins
