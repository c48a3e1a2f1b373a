# The order of the layers, lowest first: the one statement of it, which cmake/layers.cmake holds every target to. A
# layer is a folder of the source tree, and a target stands in the layer whose folder holds its own. A target links,
# and its files include, only its own layer and those below it. The developers' programs and the test programs stand
# above all the game: devtools and tests are the two top layers, and within each a target links another only where
# that makes no cycle.
set(TINDREL_LAYERS
  src/engine
  src/platform
  src/foundation
  src/data
  src/services
  src/gameplay
  src/screens
  src/tools
  src/content
  src/app
  devtools
  tests)
