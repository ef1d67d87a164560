// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own logging category, "ombrisarivodozo": its messages can be switched on
// and off by name (QT_LOGGING_RULES) apart from Qt's.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGame)
