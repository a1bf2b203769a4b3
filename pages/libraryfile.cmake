# The configuration library file.
#
# zollibraryformat: the byte format, the streaming record reader and writer
# and the atomic file replacement, in plain C++ with no Qt, so that the
# libFuzzer build (fuzz/) compiles it alone with clang.
# zollibraryfile: the library operations with their messages through the
# dialog service, the library's location, CaptureConfig and ApplyConfig.
# No widgets of its own.

set(ZOL_LIBRARY_FORMAT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/configfont.h
    ${CMAKE_CURRENT_LIST_DIR}/configrecord.h
    ${CMAKE_CURRENT_LIST_DIR}/libraryformat.h
    ${CMAKE_CURRENT_LIST_DIR}/recordcodec.cpp ${CMAKE_CURRENT_LIST_DIR}/recordcodec.h
    ${CMAKE_CURRENT_LIST_DIR}/recordreader.cpp ${CMAKE_CURRENT_LIST_DIR}/recordreader.h
    ${CMAKE_CURRENT_LIST_DIR}/recordwriter.cpp ${CMAKE_CURRENT_LIST_DIR}/recordwriter.h
    ${CMAKE_CURRENT_LIST_DIR}/replacementfile.cpp ${CMAKE_CURRENT_LIST_DIR}/replacementfile.h
)
add_library(zollibraryformat STATIC ${ZOL_LIBRARY_FORMAT_SOURCES})
target_include_directories(zollibraryformat PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_features(zollibraryformat PUBLIC cxx_std_20)
set_target_properties(zollibraryformat PROPERTIES AUTOMOC OFF POSITION_INDEPENDENT_CODE ON)

if(ZOL_LIBRARY_FORMAT_ONLY)
    return()
endif()

add_library(zollibraryfile STATIC
    ${CMAKE_CURRENT_LIST_DIR}/configtransfer.cpp ${CMAKE_CURRENT_LIST_DIR}/configtransfer.h
    ${CMAKE_CURRENT_LIST_DIR}/libraryfile.cpp ${CMAKE_CURRENT_LIST_DIR}/libraryfile.h
    ${CMAKE_CURRENT_LIST_DIR}/librarylocation.cpp ${CMAKE_CURRENT_LIST_DIR}/librarylocation.h
    ${CMAKE_CURRENT_LIST_DIR}/recordtext.cpp ${CMAKE_CURRENT_LIST_DIR}/recordtext.h
)
target_include_directories(zollibraryfile PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zollibraryfile PUBLIC zollibraryformat zolplatform zerezivu_ids)
set_target_properties(zollibraryfile PROPERTIES AUTOMOC OFF)
