/*
 * Declares the builder of the loading screen, naming its types without including them.
 */
#pragma once

namespace tindrel {

class LoadingScreen;
class Node;

LoadingScreen& BuildLoadingScreen(Node& root);

}  // namespace tindrel
