# mossmend_runtime_module(name [DEPS modules...] [LIBS libraries...])
# Builds src/runtime/<name>/*.cpp and its detail/*.cpp into mossmend_<name> (an interface library
# when it has none). detail/ holds the headers only the module itself, its tests, benchmarks and
# fuzzers include.
set(MOSSMEND_RUNTIME_MODULES "" CACHE INTERNAL "")
function(mossmend_runtime_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/detail/*.cpp)
  set(target mossmend_${name})
  set(deps "")
  foreach(dep IN LISTS ARG_DEPS)
    list(APPEND deps mossmend_${dep})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${deps} ${ARG_LIBS} PRIVATE mossmend_warnings)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${deps} ${ARG_LIBS})
  endif()
  set(MOSSMEND_RUNTIME_MODULES ${MOSSMEND_RUNTIME_MODULES} ${target} CACHE INTERNAL "")
endfunction()

# mossmend_test(name [RECURSE] LIBS libraries...): one test program from the .cpp files of the
# current folder (and, with RECURSE, of every folder below it).
function(mossmend_test name)
  cmake_parse_arguments(ARG "RECURSE" "" "LIBS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/detail/*.cpp)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock
                        mossmend_warnings)
  target_compile_definitions(${name} PRIVATE MOSSMEND_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "MOSSMEND_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
