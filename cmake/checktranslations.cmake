# SPDX-License-Identifier: LGPL-2.1-or-later
# Runs lupdate over a catalogue's sources into a copy of its .ts file and
# fails when the copy holds a text without its English: new in the sources
# (unfinished), gone from them (vanished) or kept from an older source
# (obsolete). The tracked file is never written.
foreach(variable LUPDATE TS_FILE SOURCES WORK_DIR OPTIONS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "checktranslations.cmake needs -D${variable}=...")
    endif()
endforeach()

get_filename_component(name "${TS_FILE}" NAME)
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copy "${WORK_DIR}/${name}")
file(COPY_FILE "${TS_FILE}" "${copy}")

execute_process(COMMAND "${LUPDATE}" ${OPTIONS} "@${SOURCES}" -ts "${copy}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
endif()

file(READ "${copy}" contents)
# A text may hold ";" ("&amp;"), which CMake's lists would split on.
string(ASCII 1 semicolon)
string(REPLACE ";" "${semicolon}" contents "${contents}")
set(faults "")
foreach(kind unfinished vanished obsolete)
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"${kind}\"" found "${contents}")
    foreach(entry IN LISTS found)
        string(REGEX REPLACE "^<source>([^<]*)</source>.*$" "\\1" text "${entry}")
        string(REPLACE "${semicolon}" ";" text "${text}")
        string(APPEND faults "  ${kind}: ${text}\n")
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "${name} is not up to date with the sources "
        "(cmake --build <build> --target update_translations, then translate):\n${faults}")
endif()
message(STATUS "${name}: every text has its English")
