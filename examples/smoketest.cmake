# SPDX-License-Identifier: LGPL-2.1-or-later
# Runs an example until it has saved its screenshot, then checks the picture.
# EXAMPLE is a program that takes --screenshot FILE, a Python interpreter and
# a script that does (PYTHON_SCRIPT), or a loader and the file it loads (a
# list), which takes the picture's name last.
list(LENGTH EXAMPLE parts)
if(PYTHON_SCRIPT)
    execute_process(COMMAND ${EXAMPLE} --screenshot ${SCREENSHOT} RESULT_VARIABLE result TIMEOUT 30)
elseif(parts GREATER 1)
    execute_process(COMMAND ${EXAMPLE} ${SCREENSHOT} RESULT_VARIABLE result TIMEOUT 30)
else()
    execute_process(COMMAND ${EXAMPLE} --screenshot ${SCREENSHOT} RESULT_VARIABLE result TIMEOUT 30)
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXAMPLE} failed: ${result}")
endif()
execute_process(COMMAND ${CHECK} ${SCREENSHOT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SCREENSHOT} shows nothing")
endif()
