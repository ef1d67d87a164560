// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TLabel: a text label that raises a click (a left-button press and release inside it).
// It stays a QLabel, so screen readers read its text.
#pragma once

#include <QLabel>
#include <functional>

class TLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLabel(const QString& caption, QWidget* parent = nullptr);

    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_clickArmed = false;
};
