// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// Stand-ins of the platform's three version-information functions. The version information
// of a file is, on Linux, the section of its own that the build writes into an executable (a
// 32-bit or 64-bit ELF file of either byte order, see VersionSection.h), and on Windows the
// executable's version resource; a file without it, or one that cannot be read, has none. One
// file per system implements them.
#pragma once

#include <QString>
#include <cstdint>

// The size of the file's version information in bytes, 0 when it has none. `handle` is set to 0.
std::uint32_t GetFileVersionInfoSizeA(const QString& fileName, std::uint32_t* handle);
// Reads the version information into `data`, which holds `length` bytes; false on failure.
bool GetFileVersionInfoA(const QString& fileName, std::uint32_t handle, std::uint32_t length,
                         void* data);
// Looks up a block of version information read by GetFileVersionInfoA. Only the root block "\"
// exists: the fixed file information (TFixedFileInfo). False when the block is not there.
bool VerQueryValueA(const void* block, const QString& subBlock, const void** buffer,
                    std::uint32_t* length);
