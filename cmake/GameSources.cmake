# The game's sources, for the desktop and the page alike: one library per subsystem folder,
# globbed so a new class needs no CMake edit. Each build takes from the platform the backends it
# uses (BRIVEX_PLATFORM_SOURCES holds them all).
file(GLOB_RECURSE BRIVEX_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
file(GLOB_RECURSE BRIVEX_GAME_SOURCES CONFIGURE_DEPENDS
  src/core/*.cpp src/race/*.cpp src/academy/*.cpp src/menu/*.cpp src/intro/*.cpp
  src/presentation/*.cpp src/scenes/*.cpp)
# Every academy level names its layout LAYOUT in its own file.
file(GLOB BRIVEX_ACADEMY_LEVEL_SOURCES CONFIGURE_DEPENDS src/academy/AcademyT*Level*.cpp)
set_source_files_properties(${BRIVEX_ACADEMY_LEVEL_SOURCES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
file(GLOB BRIVEX_APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER BRIVEX_APP_SOURCES EXCLUDE REGEX ".*/main\\.cpp$")
