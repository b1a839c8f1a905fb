find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(DEVICES REQUIRED sdl2 glesv2 bullet openal freetype2 libcurl stb spdlog)

# What only the engine may use. Their flags are kept to include paths, which leave the precompiled header valid.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${DEVICES_INCLUDE_DIRS})
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
target_include_directories(engine_libraries SYSTEM INTERFACE ${IMGUI_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE imgui tinygltf ${DEVICES_LINK_LIBRARIES})
