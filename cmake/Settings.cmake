# Build settings of the game. Account identifiers are settings, not code: they are never printed.
set(MOSSMEND_PACKAGE_ID "com.quillfen.mossmend" CACHE STRING "Store package identifier")

add_library(mossmend_warnings INTERFACE)
target_compile_options(mossmend_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                       -Wno-sign-conversion -Wnon-virtual-dtor -Woverloaded-virtual)

if(MOSSMEND_SANITIZE)
  # float-cast-overflow is not part of "undefined" and catches a number too large for its integer.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

option(MOSSMEND_SANITIZE_THREAD "Build with ThreadSanitizer" OFF)
if(MOSSMEND_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(MOSSMEND_FUZZ)
  # Instrument every library for coverage; the fuzz targets add the fuzzer's own main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Account settings of the analytics, push and advert services, in the forms those services use.
set(MOSSMEND_ANALYTICS_API_KEY "M0SSMENDANALYT1CS000" CACHE STRING "Analytics API key")
set(MOSSMEND_PUSH_APP_ID "3f1c9a52-7d4e-4b8a-9c21-5e6f70a1b2c3" CACHE STRING "Push application id")
set(MOSSMEND_PUSH_SENDER_NUMBER "104729183650" CACHE STRING "Push sender number")
set(MOSSMEND_ADVERT_ANDROID_APP_ID "5d2f8a1c9e3b7a6d4c0f1e2a" CACHE STRING "Advert app id, Android")
set(MOSSMEND_ADVERT_ANDROID_SIGNATURE "8c3e1f7a2b9d4e6c0a5f1b3d7e9c2a4f6b8d0e1c"
    CACHE STRING "Advert app signature, Android")
set(MOSSMEND_ADVERT_IOS_APP_ID "7a4c1e9f3b6d2a8c5e0f4b1d" CACHE STRING "Advert app id, iOS")
set(MOSSMEND_ADVERT_IOS_SIGNATURE "2e9b4d7f1a6c3e8b0d5f2a7c4e1b9d6f3a8c0e5b"
    CACHE STRING "Advert app signature, iOS")
