# Installs the build into a fresh prefix and builds its Debian package, then runs the test
# program copied into the installed bin folder, from an empty folder, so that it sees the
# installed layout exactly as the game does.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/empty)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/usr
    OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

execute_process(COMMAND ${CPACK} -G DEB -B ${WORK_DIR}/package
    WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE output ERROR_VARIABLE output
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack -G DEB failed: ${result}\n${output}")
endif()

file(COPY ${TEST_PROGRAM} DESTINATION ${WORK_DIR}/usr/bin)
get_filename_component(program ${TEST_PROGRAM} NAME)
execute_process(COMMAND ${WORK_DIR}/usr/bin/${program}
    WORKING_DIRECTORY ${WORK_DIR}/empty RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} failed: ${result}")
endif()
