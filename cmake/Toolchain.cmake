# Refuses a GCC that miscompiles timed routines: GCC 12 destroys the temporaries of a co_await
# expression twice, so a lambda awaited through WaitUntil loses its captures while the routine
# still runs. The game would build and then misbehave, so configuring stops here instead.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(pg_use_clang "Configure with clang instead: remove the build folder and run cmake again \
with no compiler named (clang is picked), or with CC=clang CXX=clang++. scripts/deps installs clang.")
  if(CMAKE_CROSSCOMPILING)
    # The check cannot run here: fall back to the versions known to have the fault.
    if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} destroys the temporaries of a "
        "co_await expression twice and miscompiles the game's timed routines. ${pg_use_clang}")
    endif()
  else()
    try_run(pg_co_await_run pg_co_await_built ${CMAKE_BINARY_DIR}/toolchain_check
      ${CMAKE_CURRENT_LIST_DIR}/checks/co_await_temporaries.cpp
      CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON
      COMPILE_OUTPUT_VARIABLE pg_co_await_output)
    if(NOT pg_co_await_built)
      message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} cannot build a C++20 routine:\n"
        "${pg_co_await_output}\n${pg_use_clang}")
    elseif(NOT pg_co_await_run EQUAL 0)
      message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} destroys the temporaries of a "
        "co_await expression twice and miscompiles the game's timed routines. ${pg_use_clang}")
    endif()
  endif()
endif()
