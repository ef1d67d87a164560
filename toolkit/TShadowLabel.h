// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TShadowLabel: a transparent label whose caption carries a drop shadow below and to the
// right of the letters. The caption stays the label's text, so screen readers read it.
#pragma once

#include <QLabel>
#include <QTextLayout>

class TShadowLabel : public QLabel
{
    Q_OBJECT
public:
    TShadowLabel(const QString& caption, const QColor& shadowColour, int shadowDepth,
                 QWidget* parent = nullptr);

    // Draws the letters and their shadow in the label's coordinates.
    void DrawCaption(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What lies under the label (the victory celebration) repaints parts of it many times
    // a second: the caption is laid out once for its text, font and size.
    void LayOut();

    QColor m_shadowColour;
    int m_shadowDepth;
    QTextLayout m_caption;
    QPointF m_captionAt;
    bool m_cutToArea = false;
    QRect m_captionArea; // the letters and their shadow
    QString m_laidOutText;
    QFont m_laidOutFont;
    QRect m_laidOutRect;
};
