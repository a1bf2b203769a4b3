# SPDX-License-Identifier: LGPL-2.1-or-later
# Fails when PROGRAM needs the control library at load time.
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
if(dynamic MATCHES "libZerezivu")
    message(FATAL_ERROR "${PROGRAM} links the control library")
endif()
if(NOT dynamic MATCHES "libzolplatform")
    message(FATAL_ERROR "${PROGRAM} does not link the platform library; the check looked at the wrong file")
endif()
message(STATUS "${PROGRAM} does not link the control library")
