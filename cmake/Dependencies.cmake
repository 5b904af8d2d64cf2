find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
# Only to hear when the window is wholly covered, which SDL does not report.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(Threads REQUIRED)
# The test libraries are for developers: without them the game still builds, with its tests or
# benchmarks off (scripts/deps installs both). They come back on by themselves once installed.
if(PG_TESTS)
  find_package(GTest QUIET)
  if(NOT GTest_FOUND)
    message(WARNING "GoogleTest is not installed: building the game without its tests "
      "(scripts/deps installs libgtest-dev and libgmock-dev)")
    set(PG_TESTS OFF)
  endif()
endif()
if(PG_BENCH)
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND)
    message(WARNING "Google Benchmark is not installed: building the game without its "
      "benchmarks (scripts/deps installs libbenchmark-dev)")
    set(PG_BENCH OFF)
  endif()
endif()
