# SPDX-License-Identifier: LGPL-2.1-or-later
# SvgRasterizer: SVG documents drawn into images, with Qt Core, Gui and Svg
# only and no export macros, so that the libFuzzer build (fuzz/) compiles it
# alone with clang. Linked into zolplatform.

find_package(Qt6 REQUIRED COMPONENTS Core Gui Svg)
add_library(zolsvgrasterizer STATIC
    ${CMAKE_CURRENT_LIST_DIR}/svgrasterizer.cpp ${CMAKE_CURRENT_LIST_DIR}/svgrasterizer.h)
target_include_directories(zolsvgrasterizer INTERFACE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zolsvgrasterizer PUBLIC Qt6::Core Qt6::Gui PRIVATE Qt6::Svg)
target_compile_features(zolsvgrasterizer PUBLIC cxx_std_20)
set_target_properties(zolsvgrasterizer PROPERTIES AUTOMOC OFF POSITION_INDEPENDENT_CODE ON)
