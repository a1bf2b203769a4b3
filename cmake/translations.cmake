# SPDX-License-Identifier: LGPL-2.1-or-later
# English beside the Chinese the texts are written in. Each library and
# program keeps its English texts in <folder>/i18n/<catalogue>_en.ts, built
# into its resources under :/zerezivu/i18n/ and installed at run time by
# zol::Translations::install(<catalogue>). The target update_translations
# brings the tracked files up to date with the sources; the test
# translations_<catalogue> runs lupdate on a copy in the build folder and
# fails on a text left unfinished, vanished or obsolete.
find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(NOT TARGET Qt6::lupdate OR NOT TARGET Qt6::lrelease)
    message(FATAL_ERROR
        "The English translations need Qt's lupdate and lrelease and their CMake package "
        "(Debian packages qt6-tools-dev and qt6-l10n-tools; scripts/setup.sh installs them).")
endif()

# Options shared by the update target and the check, so both see one file.
set(ZOL_LUPDATE_OPTIONS -locations none -source-language zh_CN -target-language en -no-ui-lines)

# zol_add_translations(<target> <catalogue> [SOURCE_TARGETS <targets>...])
# builds the catalogue into <target>'s resources from the sources of
# <target>, or of the SOURCE_TARGETS when a catalogue spans several targets.
function(zol_add_translations target catalogue)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCE_TARGETS")
    if(NOT arg_SOURCE_TARGETS)
        set(arg_SOURCE_TARGETS ${target})
    endif()

    # The sources lupdate reads, as absolute paths.
    set(sources "")
    foreach(source_target IN LISTS arg_SOURCE_TARGETS)
        get_target_property(target_sources ${source_target} SOURCES)
        get_target_property(source_dir ${source_target} SOURCE_DIR)
        foreach(source IN LISTS target_sources)
            if(source MATCHES "\\.(cpp|h|ui|qml)$")
                get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${source_dir}")
                list(APPEND sources "${source}")
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES sources)
    list(JOIN sources "\n" listed)

    set(ts_file "${CMAKE_CURRENT_SOURCE_DIR}/i18n/${catalogue}_en.ts")
    qt_add_translations(${target}
        TS_FILES "${ts_file}"
        SOURCES ${sources}
        RESOURCE_PREFIX "/zerezivu/i18n"
        LUPDATE_OPTIONS ${ZOL_LUPDATE_OPTIONS})

    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${catalogue}_sources.lst")
    file(WRITE "${list_file}" "${listed}")

    if(BUILD_TESTING)
        add_test(NAME translations_${catalogue}
            COMMAND "${CMAKE_COMMAND}"
                "-DLUPDATE=$<TARGET_FILE:Qt6::lupdate>"
                "-DTS_FILE=${ts_file}"
                "-DSOURCES=${list_file}"
                "-DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translationcheck"
                "-DOPTIONS=${ZOL_LUPDATE_OPTIONS}"
                -P "${PROJECT_SOURCE_DIR}/cmake/checktranslations.cmake")
        set_tests_properties(translations_${catalogue} PROPERTIES LABELS translations)
    endif()
endfunction()

# Pins the language of every test of the calling folder, and of the programs
# they start, to Chinese, so that a developer's own LANGUAGE or LANG cannot
# change what the tests read. A test that sets LANGUAGE itself keeps it.
function(zol_pin_test_language)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} ENVIRONMENT environment)
        if(NOT environment MATCHES "(^|;)LANGUAGE=")
            set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "LANGUAGE=zh_CN")
        endif()
    endforeach()
endfunction()
