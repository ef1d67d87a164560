// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TReadOnlyField: a one-line field whose text the player reads but cannot change, which
// screen readers read whole.
#pragma once

#include <QLineEdit>

class TReadOnlyField : public QLineEdit
{
    Q_OBJECT
public:
    explicit TReadOnlyField(QWidget* parent = nullptr);

    // Where the character at `offset` is drawn, in the field's coordinates.
    QRect CharacterRect(int offset) const;
};
