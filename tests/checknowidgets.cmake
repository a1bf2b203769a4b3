# SPDX-License-Identifier: LGPL-2.1-or-later
# Fails when PROGRAM needs Qt Widgets or the platform library (and with it
# the dialog service) at load time.
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
if(dynamic MATCHES "libQt6Widgets")
    message(FATAL_ERROR "${PROGRAM} links Qt Widgets")
endif()
if(dynamic MATCHES "libzolplatform")
    message(FATAL_ERROR "${PROGRAM} links the platform library")
endif()
if(NOT dynamic MATCHES "libQt6Core")
    message(FATAL_ERROR "${PROGRAM} does not link Qt Core; the check looked at the wrong file")
endif()
message(STATUS "${PROGRAM} links neither Qt Widgets nor the platform library")
