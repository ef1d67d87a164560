// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Logging.h"

Q_LOGGING_CATEGORY(lcGame, "ombrisarivodozo")
