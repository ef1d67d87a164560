# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs at install time: writes the menu's launcher and the desktop entry that starts it, and
# installs both. The entry names the launcher, and the launcher the program, by full installed
# path, which only the install knows: the prefix given to `cmake --install`, or /usr when CPack
# builds the package. The caller sets source_dir, staging_dir, entry_name, program_dir, launcher_dir and
# applications_dir (the last three relative to the prefix, or absolute).

# The folder a relative prefix is taken from: where the install runs.
set(prefix "${CMAKE_INSTALL_PREFIX}")
if(NOT IS_ABSOLUTE "${prefix}")
    execute_process(COMMAND pwd OUTPUT_VARIABLE here OUTPUT_STRIP_TRAILING_WHITESPACE)
    cmake_path(ABSOLUTE_PATH prefix BASE_DIRECTORY "${here}" NORMALIZE)
endif()
foreach(dir program_dir launcher_dir applications_dir)
    cmake_path(ABSOLUTE_PATH ${dir} BASE_DIRECTORY "${prefix}" NORMALIZE)
endforeach()
set(program "${program_dir}/ombrisarivodozo")
set(launcher "${launcher_dir}/start-in-data-folder")
if(launcher MATCHES "[\n\r\t]")
    message(FATAL_ERROR "A desktop entry cannot name a path with a line break or tab: ${launcher}")
endif()

# The launcher's shell reads the program's path in single quotes; a quote inside is closed,
# escaped and reopened.
string(REPLACE "'" "'\\''" quoted "${program}")
set(OMBRISA_PROGRAM_SHELL "'${quoted}'")
configure_file("${source_dir}/start-in-data-folder.in" "${staging_dir}/start-in-data-folder" @ONLY)

# The entry's Exec key quotes a path with a reserved character in double quotes, escaping ",
# `, $ and \ with a backslash; a percent sign is doubled; and the key's value, as every string
# value of a desktop entry, writes a backslash as two.
set(exec "${launcher}")
if(exec MATCHES "[ \"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" OMBRISA_LAUNCHER_EXEC "${exec}")
configure_file("${source_dir}/${entry_name}.in" "${staging_dir}/${entry_name}" @ONLY)

file(INSTALL "${staging_dir}/start-in-data-folder" DESTINATION "${launcher_dir}" TYPE PROGRAM)
file(INSTALL "${staging_dir}/${entry_name}" DESTINATION "${applications_dir}" TYPE FILE)
