# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh prefix and builds its Debian package, checks the package with
# lintian where it is installed, then runs the test program copied into the installed program
# folder, from an empty folder, so that it sees the installed layout exactly as the game does.
# The prefix lies in a folder whose name has a space, quotes and a dollar sign, which the
# desktop entry and the launcher must pass on as they are.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/empty)
set(root "${WORK_DIR}/Tavrek's \"games\" \$HOME")
set(prefix "${root}/usr")

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

execute_process(COMMAND ${CPACK} -G DEB -B ${root}/package
    WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE output ERROR_VARIABLE output
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack -G DEB failed: ${result}\n${output}")
endif()

# lintian checks the package as a distribution would: an error or a warning fails the test;
# informational tags are only shown. Without lintian the check is left out (scripts/deps.sh
# installs it).
find_program(LINTIAN lintian)
if(LINTIAN)
    file(GLOB package ${root}/package/ombrisarivodozo_*.deb)
    execute_process(COMMAND ${LINTIAN} --display-info --fail-on error,warning ${package}
        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
    message("lintian:\n${output}")
    if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EW]: ")
        message(FATAL_ERROR "lintian reports errors or warnings on the package (${result})")
    endif()
else()
    message("lintian is not installed: the package is not checked with it")
endif()

file(COPY ${TEST_PROGRAM} DESTINATION ${prefix}/${PROGRAM_DIR})
get_filename_component(program ${TEST_PROGRAM} NAME)
execute_process(COMMAND ${prefix}/${PROGRAM_DIR}/${program}
    WORKING_DIRECTORY ${WORK_DIR}/empty RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} failed: ${result}")
endif()
