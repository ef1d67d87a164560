// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The file version of the executable it is compiled into, written by the build into the
// section the version reader looks for. Not part of the toolkit library: each executable
// that carries a version compiles it with the four parts OMBRISA_VERSION_MAJOR, _MINOR,
// _RELEASE and _BUILD defined.
#include "VersionSection.h"

[[gnu::used, gnu::section(OMBRISA_VERSION_SECTION)]] const TVersionSection OmbrisaFileVersion =
    MakeVersionSection(OMBRISA_VERSION_MAJOR, OMBRISA_VERSION_MINOR, OMBRISA_VERSION_RELEASE,
                       OMBRISA_VERSION_BUILD);
