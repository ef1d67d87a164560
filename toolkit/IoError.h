// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The run-time's texts for failed file input and output, taken from the system's error
// codes, and the error box that shows them.
#pragma once

#include <QString>

// A read that found the file shorter than the block it asked for.
QString ReadBeyondEndText();
// A failed read or write with the system's error code (errno on Linux, GetLastError on
// Windows): "Disk full",
// "File access denied", or "I/O error <code>".
QString IoErrorText(int systemError);
// Shows an input/output error in the standard error box, with a full stop added.
void ShowIoError(const QString& text);
