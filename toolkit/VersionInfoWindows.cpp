// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The version resource of a Windows executable (VERSIONINFO), read by the system's own
// functions. The root block gives the fixed file information from its file version on, the
// part the callers know as TFixedFileInfo.

#include "VersionInfo.h"

#include "VersionSection.h"

#include <windows.h>

#include <cstddef>

namespace {

const wchar_t* WideName(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

} // namespace

std::uint32_t GetFileVersionInfoSizeA(const QString& fileName, std::uint32_t* handle)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(WideName(fileName), &ignored);
    if (handle)
        *handle = 0;
    return size;
}

bool GetFileVersionInfoA(const QString& fileName, std::uint32_t handle, std::uint32_t length,
                         void* data)
{
    return data && GetFileVersionInfoW(WideName(fileName), handle, length, data);
}

bool VerQueryValueA(const void* block, const QString& subBlock, const void** buffer,
                    std::uint32_t* length)
{
    if (!block || !buffer || !length || subBlock != QLatin1String("\\"))
        return false;
    void* found = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(block, L"\\", &found, &size) || !found || size < sizeof(VS_FIXEDFILEINFO))
        return false;
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(found);
    if (info->dwSignature != 0xFEEF04BD)
        return false;
    static_assert(offsetof(VS_FIXEDFILEINFO, dwFileVersionLS) ==
                  offsetof(VS_FIXEDFILEINFO, dwFileVersionMS) + sizeof(std::uint32_t));
    *buffer = &info->dwFileVersionMS;
    *length = sizeof(TFixedFileInfo);
    return true;
}
