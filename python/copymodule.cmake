# SPDX-License-Identifier: LGPL-2.1-or-later
# Copies the extension module sip-build made (Zerezivu.*.so or Zerezivu.so)
# to DESTINATION as Zerezivu.so.
file(GLOB_RECURSE made "${SEARCH}/Zerezivu*.so")
list(LENGTH made count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "sip-build made ${count} modules in ${SEARCH}: ${made}")
endif()
file(COPY_FILE ${made} ${DESTINATION}/Zerezivu.so)
