# The browser build (the `web` preset, Emscripten): the libraries come from the cache that
# tools/web/deps.sh fills (LUMO_WEB_PREFIX), the header-only ones as Debian ships them. Each
# find_package of the desktop build is answered here by a small config file in CMake's redirect
# folder, so the folders' own CMakeLists stay the same for both builds.

set(LUMO_WEB_PREFIX "$ENV{HOME}/.cache/lumo-web/prefix" CACHE PATH "Where tools/web/deps.sh installed the browser libraries")
if(NOT EXISTS "${LUMO_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "The browser libraries are not in ${LUMO_WEB_PREFIX}: run tools/web.sh (it builds them once).")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${LUMO_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${LUMO_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# lumo_web_package(NAME BODY): find_package(NAME) runs BODY (which declares the package's targets).
function(lumo_web_package name body)
  string(TOLOWER "${name}" lower)
  file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${lower}-config.cmake"
       "if(NOT TARGET ${name}_lumo_web_marker)\nadd_library(${name}_lumo_web_marker INTERFACE IMPORTED GLOBAL)\n${body}\nendif()\n")
  file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${lower}-config-version.cmake"
       "set(PACKAGE_VERSION_COMPATIBLE TRUE)\nset(PACKAGE_VERSION_EXACT FALSE)\n")
endfunction()

set(include "${LUMO_WEB_PREFIX}/include")
set(lib "${LUMO_WEB_PREFIX}/lib")
lumo_web_package(glm "add_library(glm::glm INTERFACE IMPORTED GLOBAL)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${include})")
lumo_web_package(fmt "add_library(fmt::fmt INTERFACE IMPORTED GLOBAL)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${include} INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)")
lumo_web_package(nlohmann_json "add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${include})")
# Debian builds tinyobjloader with doubles; its one header carries the implementation as well.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/TinyObjLoader.cpp"
     CONTENT "#define TINYOBJLOADER_IMPLEMENTATION\n#include <tiny_obj_loader.h>\n")
add_library(lumo_web_tinyobjloader STATIC "${CMAKE_BINARY_DIR}/generated/TinyObjLoader.cpp")
target_include_directories(lumo_web_tinyobjloader SYSTEM PUBLIC "${include}")
target_compile_definitions(lumo_web_tinyobjloader PUBLIC TINYOBJLOADER_USE_DOUBLE)
lumo_web_package(tinyobjloader "add_library(tinyobjloader::tinyobjloader ALIAS lumo_web_tinyobjloader)")
lumo_web_package(SQLite3 "add_library(SQLite::SQLite3 STATIC IMPORTED GLOBAL)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION ${lib}/libsqlite3.a INTERFACE_INCLUDE_DIRECTORIES ${include})")
# SDL is Emscripten's HTML5 port built from Debian's sources; the mixer reaches the browser's audio through it.
lumo_web_package(SDL2 "add_library(SDL2::SDL2 STATIC IMPORTED GLOBAL)
set_target_properties(SDL2::SDL2 PROPERTIES IMPORTED_LOCATION ${lib}/libSDL2.a INTERFACE_INCLUDE_DIRECTORIES ${include}/SDL2)")
lumo_web_package(SDL2_mixer "add_library(SDL2_mixer::SDL2_mixer STATIC IMPORTED GLOBAL)
set_target_properties(SDL2_mixer::SDL2_mixer PROPERTIES IMPORTED_LOCATION ${lib}/libSDL2_mixer.a INTERFACE_INCLUDE_DIRECTORIES ${include}/SDL2 INTERFACE_LINK_LIBRARIES SDL2::SDL2)")
# Without -pthread the C library's thread functions are stubs; code that would start a worker
# asks engine/core/WorkerThreads.h first.
lumo_web_package(Threads "add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)")

# Exceptions are on: a broken asset reports and the game goes on.
add_compile_options(-fexceptions)
# libc++ 13 has its coroutines under std::experimental only (engine/core/Coroutine.h); clang 14 warns
# that it will stop looking there, which is the toolchain's concern, not the code's.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
