# The browser build (Emscripten): the libraries come from one prefix made by
# scripts/build-web-deps, under the same target names the desktop build finds on the
# system, so the engine's CMake files stay the same for both.

if(NOT STARLANCE_WEB_DEPS OR NOT EXISTS "${STARLANCE_WEB_DEPS}/.complete")
  message(FATAL_ERROR "The web build needs the libraries built for the browser: run scripts/build-web-deps "
                      "and pass its prefix as -DSTARLANCE_WEB_DEPS=... (make web does both)")
endif()

# Exceptions are off by default in Emscripten; the engine and its libraries use them.
add_compile_options(-fexceptions)
# EM_ASM's $0 arguments; clang has no -Wshadow=local (the desktop's g++ option); the
# coroutines are the experimental ones under the standard names (web/coroutine).
add_compile_options(-Wno-dollar-in-identifier-extension -Wno-unknown-warning-option
                    -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
# The header-only libraries and SQLite's headers; what the toolchain's libc++ lacks
# (the coroutine header under its standard name, the ranges algorithms, pool resources,
# reading floating-point numbers with from_chars).
include_directories(SYSTEM "${STARLANCE_WEB_DEPS}/include" "${CMAKE_CURRENT_LIST_DIR}/web")
add_compile_options("SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/web/ranges_algorithms.h")

function(starlance_web_library target)
  cmake_parse_arguments(arg "" "" "LIBS;INCLUDES;DEFINES;LINK" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib ${arg_LIBS})
    list(APPEND libs "${STARLANCE_WEB_DEPS}/lib/lib${lib}.a")
  endforeach()
  set(includes "${STARLANCE_WEB_DEPS}/include")
  foreach(dir ${arg_INCLUDES})
    list(APPEND includes "${STARLANCE_WEB_DEPS}/include/${dir}")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                                             INTERFACE_LINK_LIBRARIES "${libs};${arg_LINK}"
                                             INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}")
endfunction()

starlance_web_library(fmt::fmt DEFINES FMT_HEADER_ONLY)
starlance_web_library(spdlog::spdlog LINK fmt::fmt)
starlance_web_library(nlohmann_json::nlohmann_json)
starlance_web_library(glm::glm)
starlance_web_library(SQLite::SQLite3 LIBS sqlite3)
starlance_web_library(box2d::box2d LIBS box2d)
starlance_web_library(SDL2::SDL2 LIBS SDL2 INCLUDES SDL2)
starlance_web_library(SDL2_image::SDL2_image LIBS SDL2_image LINK SDL2::SDL2)
starlance_web_library(SDL2_ttf::SDL2_ttf LIBS SDL2_ttf freetype LINK SDL2::SDL2)
# Emscripten's own OpenAL over Web Audio.
starlance_web_library(OpenAL::OpenAL LINK -lopenal)
