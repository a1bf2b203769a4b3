# SPDX-License-Identifier: LGPL-2.1-or-later
# Runs an example until it has saved its screenshot, then checks the picture.
execute_process(COMMAND ${EXAMPLE} --screenshot ${SCREENSHOT} RESULT_VARIABLE result TIMEOUT 30)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXAMPLE} failed: ${result}")
endif()
execute_process(COMMAND ${CHECK} ${SCREENSHOT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SCREENSHOT} shows nothing")
endif()
