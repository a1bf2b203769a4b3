# SPDX-License-Identifier: LGPL-2.1-or-later
# The byte format of the configuration library file, the streaming record
# reader and writer and the atomic file replacement, in plain C++ with no Qt,
# so that the libFuzzer build (fuzz/) compiles it alone with clang.

set(ZOL_LIBRARY_FORMAT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/configfont.h
    ${CMAKE_CURRENT_LIST_DIR}/configrecord.h
    ${CMAKE_CURRENT_LIST_DIR}/libraryformat.h
    ${CMAKE_CURRENT_LIST_DIR}/recordcodec.cpp ${CMAKE_CURRENT_LIST_DIR}/recordcodec.h
    ${CMAKE_CURRENT_LIST_DIR}/recordreader.cpp ${CMAKE_CURRENT_LIST_DIR}/recordreader.h
    ${CMAKE_CURRENT_LIST_DIR}/recordwriter.cpp ${CMAKE_CURRENT_LIST_DIR}/recordwriter.h
    ${CMAKE_CURRENT_LIST_DIR}/replacementfile.cpp ${CMAKE_CURRENT_LIST_DIR}/replacementfile.h
    ${CMAKE_CURRENT_LIST_DIR}/regularfile.cpp ${CMAKE_CURRENT_LIST_DIR}/regularfile.h
    ${CMAKE_CURRENT_LIST_DIR}/librarylock.cpp ${CMAKE_CURRENT_LIST_DIR}/librarylock.h
)
add_library(zollibraryformat STATIC ${ZOL_LIBRARY_FORMAT_SOURCES})
target_include_directories(zollibraryformat PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_features(zollibraryformat PUBLIC cxx_std_20)
set_target_properties(zollibraryformat PROPERTIES AUTOMOC OFF POSITION_INDEPENDENT_CODE ON)
