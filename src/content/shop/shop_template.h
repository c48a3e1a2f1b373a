#pragma once

#include "screens/shop/shop_view.h"

namespace tindrel {

/// The shop over a level, which it pauses.
ShopView& BuildShopPopup(Node& root);

/// The shop as a page of the home screen, whose bar covers `barHeight` of its bottom.
ShopView& BuildShopPage(Node& root, float barHeight);

}  // namespace tindrel
