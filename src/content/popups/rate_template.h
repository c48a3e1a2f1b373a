/*
 * Declares the builder of the rating popup, which `RateView` defines the behaviour of.
 */
#pragma once

#include "screens/popups/rate_view.h"

namespace tindrel {

RateView& BuildRateView(Node& root);

}  // namespace tindrel
