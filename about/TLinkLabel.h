// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TLinkLabel: a link of the About window, an underlined label that a click opens, and so do
// Enter and Space once Tab has reached it. Screen readers hear it as a link.
#pragma once

#include "TLabel.h"

class TLinkLabel : public TLabel
{
    Q_OBJECT
public:
    explicit TLinkLabel(const QString& caption, QWidget* parent = nullptr);

    // What a click does: the label's OnClick.
    void Open();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
