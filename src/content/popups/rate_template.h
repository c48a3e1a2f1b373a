#pragma once

namespace tindrel {

class Node;
class RateView;

RateView& BuildRateView(Node& root);

}  // namespace tindrel
