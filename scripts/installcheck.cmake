# SPDX-License-Identifier: LGPL-2.1-or-later
# Installs the build into a fresh prefix and builds and runs a program
# outside the tree against it, with nothing but find_package(Zerezivu).
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DQT6_DIR=...
#         -DGENERATOR=... -P installcheck.cmake
foreach(variable BUILD_DIR SOURCE_DIR WORK_DIR QT6_DIR GENERATOR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

set(prefix ${WORK_DIR}/prefix)
set(appBuild ${WORK_DIR}/app)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(run step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${step} failed (${result}):\n${output}")
    endif()
    message(STATUS "${step}: ok")
    set(lastOutput "${output}" PARENT_SCOPE)
endfunction()

run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
# The package asks only for the Qt modules its public header needs.
file(GLOB packageFiles ${prefix}/lib*/cmake/Zerezivu/*.cmake ${prefix}/lib/*/cmake/Zerezivu/*.cmake)
if(NOT packageFiles)
    message(FATAL_ERROR "no CMake package files were installed below ${prefix}")
endif()
foreach(packageFile ${packageFiles})
    file(READ ${packageFile} packageText)
    if(packageText MATCHES "PrintSupport")
        message(FATAL_ERROR "${packageFile} asks for a Qt module no public header needs")
    endif()
endforeach()
if(NOT EXISTS ${prefix}/include/Zerezivu/ZerEzivuWidget)
    message(FATAL_ERROR "the class-named header <Zerezivu/ZerEzivuWidget> was not installed")
endif()
# The reference (when the build made it), the examples and the licence.
foreach(docFile LICENSE examples/dashboard/main.cpp examples/qml/odometers.qml)
    if(NOT EXISTS ${prefix}/share/doc/zerezivu/${docFile})
        message(FATAL_ERROR "share/doc/zerezivu/${docFile} was not installed")
    endif()
endforeach()
if(EXISTS ${BUILD_DIR}/docs/html/index.html AND NOT EXISTS ${prefix}/share/doc/zerezivu/html/index.html)
    message(FATAL_ERROR "the API reference was not installed in share/doc/zerezivu/html")
endif()
set(checkQuick OFF)
if(DEFINED QML_INSTALL_DIR)
    set(checkQuick ON)
endif()
run("configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${appBuild} -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DQt6_DIR=${QT6_DIR} -DZEREZIVU_CHECK_QUICK=${checkQuick})
run("build" ${CMAKE_COMMAND} --build ${appBuild})
set(ENV{QT_QPA_PLATFORM} offscreen)
run("run" ${appBuild}/app)
if(NOT lastOutput MATCHES "The odometer shows 123.4")
    message(FATAL_ERROR "the odometer did not come to rest at 123.4:\n${lastOutput}")
endif()

# The Qt Designer plugin, when the build made one, loads from where it was
# installed and finds the installed widget library through its run path.
if(DEFINED DESIGNER_PLUGIN_DIR)
    set(designerPlugin ${prefix}/${DESIGNER_PLUGIN_DIR}/libzerezivudesigner.so)
    if(NOT EXISTS ${designerPlugin})
        message(FATAL_ERROR "the Designer plugin was not installed as ${designerPlugin}")
    endif()
    run("load Designer plugin" ${appBuild}/plugincheck ${designerPlugin})
    if(NOT lastOutput MATCHES "Loaded ZerEzivuWidgetPlugin")
        message(FATAL_ERROR "the installed Designer plugin did not load:\n${lastOutput}")
    endif()
    if(NOT lastOutput MATCHES "Widget library ${prefix}/")
        message(FATAL_ERROR "the Designer plugin did not use the installed widget library:\n${lastOutput}")
    endif()
else()
    message(STATUS "no Designer plugin was built")
endif()

# The QML module, when the build made one: found through the package's Quick
# component, loaded from where it was installed, with the installed core
# library behind it.
if(DEFINED QML_INSTALL_DIR)
    if(NOT EXISTS ${prefix}/${QML_INSTALL_DIR}/Zerezivu/qmldir
            OR NOT EXISTS ${prefix}/${QML_INSTALL_DIR}/Zerezivu/ZerezivuQuick.qmltypes)
        message(FATAL_ERROR "the QML module was not installed in ${prefix}/${QML_INSTALL_DIR}/Zerezivu")
    endif()
    run("run QML program" ${appBuild}/qmlapp)
    if(NOT lastOutput MATCHES "The odometer shows 123.4 at 133x48")
        message(FATAL_ERROR "the installed QML module did not show the odometer:\n${lastOutput}")
    endif()
    foreach(library ZerezivuCore ZerezivuQuick)
        if(NOT lastOutput MATCHES "Library ${prefix}/[^\n]*lib${library}.so")
            message(FATAL_ERROR "the QML program did not use the installed lib${library}:\n${lastOutput}")
        endif()
    endforeach()
else()
    message(STATUS "no QML module was built")
endif()

# The Python module, when the build made one: imported by Debian's Python with
# nothing but the prefix's Python folder on its path, finding the installed
# libraries through its run path.
if(DEFINED PYTHON_INSTALL_DIR)
    set(ENV{PYTHONPATH} ${prefix}/${PYTHON_INSTALL_DIR})
    run("import Python module" ${PYTHON} ${SOURCE_DIR}/pythoncheck.py)
    if(NOT lastOutput MATCHES "${prefix}/${PYTHON_INSTALL_DIR}/Zerezivu.so 7.5")
        message(FATAL_ERROR "the installed Python module did not work:\n${lastOutput}")
    endif()
    run("Python module's libraries" ldd ${prefix}/${PYTHON_INSTALL_DIR}/Zerezivu.so)
    if(NOT lastOutput MATCHES "libZerezivuWidget[^\n]*=> ${prefix}/")
        message(FATAL_ERROR "the installed Python module does not use the installed widget library:\n${lastOutput}")
    endif()
else()
    message(STATUS "no Python module was built")
endif()
