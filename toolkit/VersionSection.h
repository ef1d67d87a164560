// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The file version an executable carries in an ELF section of its own: the layout the build
// writes there and the version reader expects. Plain C++, so that any small program can carry it.
#pragma once

#include <cstdint>

// The section's name; a macro because the compiler's section attribute takes a literal.
#define OMBRISA_VERSION_SECTION ".ombrisa_version"

// The fixed file information: four 16-bit parts packed as two 32-bit numbers, most
// significant first (major << 16 | minor, then release << 16 | build).
struct TFixedFileInfo
{
    std::uint32_t FileVersionMS;
    std::uint32_t FileVersionLS;
};

// What the section holds, in the byte order of the executable's machine.
struct TVersionSection
{
    char Tag[8];
    TFixedFileInfo Fixed;
};

inline constexpr char VersionSectionTag[8] = {'O', 'M', 'B', 'R', 'V', 'E', 'R', '1'};

constexpr TVersionSection MakeVersionSection(std::uint16_t major, std::uint16_t minor,
                                             std::uint16_t release, std::uint16_t build)
{
    TVersionSection section{};
    for (int i = 0; i < 8; ++i)
        section.Tag[i] = VersionSectionTag[i];
    section.Fixed.FileVersionMS = std::uint32_t(major) << 16 | minor;
    section.Fixed.FileVersionLS = std::uint32_t(release) << 16 | build;
    return section;
}

static_assert(sizeof(TVersionSection) == 16, "the section's layout is fixed");
