option(TINDREL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(TINDREL_SYNTAX_ONLY "Only check that each file compiles, with no object written, so nothing links" OFF)

# Designated initialisers leave members to their defaults on purpose, hence the one exception.
add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Werror -Wno-missing-field-initializers)

# A local that hides another local. Clang's plain -Wshadow is that warning, and GCC's is wider.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wshadow=local)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-Wshadow)
endif()

# No fused multiply-add, so that arm64 computes what x86 does.
add_compile_options(-ffp-contract=off)

# GCC 12 sees overlapping copies in plain std::string concatenation once it optimises.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

if(TINDREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# SDL asks for this, and a precompiled header only serves files that are built alike.
add_compile_definitions(_REENTRANT)

if(TINDREL_SYNTAX_ONLY)
  add_compile_options(-fsyntax-only)
endif()
