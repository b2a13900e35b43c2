# Build settings of the game. Account identifiers are settings, not code: they are never printed.
set(MOSSMEND_PACKAGE_ID "com.quillfen.mossmend" CACHE STRING "Store package identifier")

add_library(mossmend_warnings INTERFACE)
target_compile_options(mossmend_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                       -Wno-sign-conversion -Wnon-virtual-dtor -Woverloaded-virtual)

if(MOSSMEND_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(MOSSMEND_FUZZ)
  # Instrument every library for coverage; the fuzz targets add the fuzzer's own main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
