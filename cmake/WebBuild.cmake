# The web build: the game for a browser page, compiled by emscripten (Debian's emcc; nothing is
# downloaded). Built by ./web into build/web: index.html, brivex.js, brivex.wasm, brivex.data
# (the art and sound descriptions, in the page's file system), the DejaVu faces cut down to the
# game's characters, the manifest, icons and the service worker that keeps it all for offline play.
#
# Only what the page needs is built (no tests, tools or benchmarks), in unity batches so the
# compiler reads the engine's headers a few dozen times rather than once per file.

# The same libraries as the desktop's, batched the same way (so the names the desktop keeps apart
# in a batch are apart here too): the engine with the page's backend instead of SDL and headless,
# then the game and the app.
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
include(cmake/GameSources.cmake)
list(FILTER BRIVEX_PLATFORM_SOURCES EXCLUDE REGEX ".*/src/platform/(sdl|headless)/.*")
list(FILTER BRIVEX_PLATFORM_SOURCES EXCLUDE REGEX ".*/SdlMixerAudioDevice\\.cpp$")

# The JSON library is header-only: the page build reads Debian's copy.
find_path(BRIVEX_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/include)
file(CREATE_LINK ${BRIVEX_JSON_INCLUDE}/nlohmann ${CMAKE_BINARY_DIR}/include/nlohmann SYMBOLIC)

set(BRIVEX_WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)
add_library(brivex_platform STATIC ${BRIVEX_PLATFORM_SOURCES})
target_include_directories(brivex_platform PUBLIC src)
target_include_directories(brivex_platform SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/include)
target_compile_definitions(brivex_platform PUBLIC
  BRIVEX_ASSET_DIR="/assets" BRIVEX_AUDIO_DIR="/audio" BRIVEX_FONT_DIR="/fonts")
target_compile_options(brivex_platform PUBLIC -fexceptions -Wno-deprecated-experimental-coroutine)
add_library(brivex_game STATIC ${BRIVEX_GAME_SOURCES} ${BRIVEX_APP_SOURCES})
target_link_libraries(brivex_game PUBLIC brivex_platform)

add_executable(brivex src/app/main.cpp)
target_link_libraries(brivex PRIVATE brivex_game)
set_target_properties(brivex PROPERTIES SUFFIX ".js" LINK_DEPENDS "${BRIVEX_WEB_DIR}/BrowserLibrary.js")
target_link_options(brivex PRIVATE
  -fexceptions
  "SHELL:--js-library ${BRIVEX_WEB_DIR}/BrowserLibrary.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  -lidbfs.js
  -sFORCE_FILESYSTEM=1
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sTOTAL_STACK=1048576
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  "-sEXPORTED_RUNTIME_METHODS=FS,callMain")

# The page beside the program: its files, the logo its loading screen shows, the install icons.
foreach(page_file index.html page.js manifest.webmanifest icon.svg icon-192.png icon-512.png icon-maskable-512.png)
  configure_file(${BRIVEX_WEB_DIR}/page/${page_file} ${CMAKE_BINARY_DIR}/${page_file} COPYONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/assets/art/ui/logo_brivex.svg ${CMAKE_BINARY_DIR}/logo.svg COPYONLY)

# The faces, cut down to the characters of the game's texts (WOFF2), by Debian's python3 with
# fontTools (python3-fonttools, python3-brotli).
find_program(BRIVEX_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT BRIVEX_FONT_PYTHON)
  find_program(BRIVEX_FONT_PYTHON python3 REQUIRED)
endif()
set(BRIVEX_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(BRIVEX_FACES DejaVuSans DejaVuSans-Bold DejaVuSans-Oblique DejaVuSans-BoldOblique)
set(BRIVEX_FACE_FILES "")
set(BRIVEX_FACE_SOURCES "")
foreach(face ${BRIVEX_FACES})
  list(APPEND BRIVEX_FACE_FILES ${CMAKE_BINARY_DIR}/fonts/${face}.woff2)
  list(APPEND BRIVEX_FACE_SOURCES ${BRIVEX_FONT_DIR}/${face}.ttf)
endforeach()
file(GLOB BRIVEX_OLD_FACES ${CMAKE_BINARY_DIR}/fonts/*.ttf) # whole faces an older build copied
if(BRIVEX_OLD_FACES)
  file(REMOVE ${BRIVEX_OLD_FACES})
endif()
file(GLOB_RECURSE BRIVEX_TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/assets/*.json)
add_custom_command(OUTPUT ${BRIVEX_FACE_FILES}
  COMMAND ${BRIVEX_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py --out ${CMAKE_BINARY_DIR}/fonts
          --texts ${CMAKE_SOURCE_DIR}/src --texts ${CMAKE_SOURCE_DIR}/assets ${BRIVEX_FACE_SOURCES}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py ${BRIVEX_FACE_SOURCES} ${BRIVEX_TEXT_SOURCES}
  COMMENT "Cutting the faces down to the game's characters")
add_custom_target(brivex_faces ALL DEPENDS ${BRIVEX_FACE_FILES})

# The service worker, stamped at every build with this build's files and their fingerprint.
find_program(BRIVEX_PYTHON python3 REQUIRED)
add_custom_target(brivex_worker ALL
  COMMAND ${BRIVEX_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/stamp_worker.py ${BRIVEX_WEB_DIR}/page/sw.js ${CMAKE_BINARY_DIR}
  COMMENT "Stamping the service worker")
add_dependencies(brivex_worker brivex brivex_faces)
