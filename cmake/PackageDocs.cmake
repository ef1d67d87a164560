# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

# The documents Debian expects of every package, in usr/share/doc/ombrisarivodozo: the
# machine-readable copyright file, and the changelog of a native package, made from this
# release's version and day. Packaging.cmake includes this after naming the maintainer.
include(GNUInstallDirs)
find_program(GZIP_PROGRAM gzip REQUIRED)

# A day (YYYY-MM-DD) as a changelog writes it, "Tue, 15 Dec 2026"; the week day by
# Sakamoto's method.
function(ombrisa_changelog_day iso_day out)
    string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${iso_day}")
    if(NOT matched)
        message(FATAL_ERROR "Not a day of the form YYYY-MM-DD: ${iso_day}")
    endif()
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    set(day ${CMAKE_MATCH_3})
    set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(day_names Sun Mon Tue Wed Thu Fri Sat)
    math(EXPR index "${month} - 1")
    list(GET month_offsets ${index} offset)
    list(GET month_names ${index} month_name)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR week_day "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    list(GET day_names ${week_day} day_name)
    set(${out} "${day_name}, ${day} ${month_name} ${year}" PARENT_SCOPE)
endfunction()

ombrisa_changelog_day(${OMBRISA_RELEASE_DATE} release_day)
set(docs_dir ${PROJECT_BINARY_DIR}/package-docs)
file(CONFIGURE OUTPUT ${docs_dir}/changelog CONTENT
"${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION} of Ombrisa Rivodozo.

 -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${release_day} 00:00:00 +0000
" @ONLY)
# Compressed as Debian keeps changelogs: at most, and without a name or time stamp.
add_custom_command(OUTPUT ${docs_dir}/changelog.gz
    COMMAND ${GZIP_PROGRAM} -9nkf changelog
    DEPENDS ${docs_dir}/changelog
    WORKING_DIRECTORY ${docs_dir}
    COMMENT "Compressing the package's changelog"
    VERBATIM)
add_custom_target(package_docs ALL DEPENDS ${docs_dir}/changelog.gz)

# The copyright file as kept here opens with the licence lines every file of the project
# carries; a machine-readable copyright file has no comments, so the package's copy starts at
# its Format field.
set(copyright_source ${CMAKE_CURRENT_LIST_DIR}/copyright)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${copyright_source})
file(READ ${copyright_source} copyright)
string(REGEX REPLACE "^(#[^\n]*\n)+" "" copyright "${copyright}")
if(EXISTS ${docs_dir}/copyright)
    file(READ ${docs_dir}/copyright written)
endif()
if(NOT copyright STREQUAL written)
    file(WRITE ${docs_dir}/copyright "${copyright}")
endif()

install(FILES ${docs_dir}/copyright ${docs_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
