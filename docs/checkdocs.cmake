# SPDX-License-Identifier: LGPL-2.1-or-later
# Builds the API reference afresh from the configured Doxyfile into a folder
# of its own and fails on any doxygen warning, so that a public name left
# undocumented fails the suite as it fails the build.
#
#   cmake -DDOXYGEN=... -DDOXYFILE=... -DWORK_DIR=... [-DQCH=ON] -P checkdocs.cmake
foreach(variable DOXYGEN DOXYFILE WORK_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/Doxyfile "@INCLUDE = ${DOXYFILE}\nOUTPUT_DIRECTORY = ${WORK_DIR}\n")
execute_process(COMMAND ${DOXYGEN} ${WORK_DIR}/Doxyfile
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
# qhelpgenerator reports on stderr when its runtime folder is unset; that
# line is no warning of the reference.
string(REGEX REPLACE "QStandardPaths: [^\n]*\n?" "" errors "${errors}")
if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "doxygen failed (${result}):\n${errors}")
endif()
foreach(page index.html classZerEzivuWidget.html classZerEzivuDelegate.html classZerEzivuPainter.html
        widget.html painter.html qml-odometer.html)
    if(NOT EXISTS ${WORK_DIR}/html/${page})
        message(FATAL_ERROR "the reference has no ${page}")
    endif()
endforeach()
if(QCH AND NOT EXISTS ${WORK_DIR}/zerezivu.qch)
    message(FATAL_ERROR "the help file zerezivu.qch was not made")
endif()
message(STATUS "the API reference builds without a warning")
