// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TShadowLabel: a transparent label whose caption carries a drop shadow below and to the
// right of the letters. The caption stays the label's text, so screen readers read it.
#pragma once

#include <QLabel>

class TShadowLabel : public QLabel
{
    Q_OBJECT
public:
    TShadowLabel(const QString& caption, const QColor& shadowColour, int shadowDepth,
                 QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect CaptionArea();

    QColor m_shadowColour;
    int m_shadowDepth;
    // Where the letters and their shadow lie, kept for the text, font and size it was
    // measured for: what is drawn under the label (the victory celebration) repaints small
    // parts of it many times a second, most of them away from the letters.
    QRect m_captionArea;
    QString m_measuredText;
    QFont m_measuredFont;
    QRect m_measuredRect;
};
