# SPDX-License-Identifier: LGPL-2.1-or-later
# Fails when PROGRAM needs at load time a library whose file name contains
# one of FORBIDDEN, or none whose name contains REQUIRED (which shows that
# the check read the right file).
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
foreach(library IN LISTS FORBIDDEN)
    if(dynamic MATCHES "${library}")
        message(FATAL_ERROR "${PROGRAM} links ${library}")
    endif()
endforeach()
if(NOT dynamic MATCHES "${REQUIRED}")
    message(FATAL_ERROR "${PROGRAM} does not link ${REQUIRED}; the check looked at the wrong file")
endif()
message(STATUS "${PROGRAM} links none of ${FORBIDDEN}")
