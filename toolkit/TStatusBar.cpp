// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TStatusBar.h"

#include "TStatusPanel.h"

#include <algorithm>

// The panels are the bar's children but not items of QStatusBar's own layout, which would
// leave margins around them and gaps between them: the bar places them itself.
TStatusBar::TStatusBar(int panels, int panelWidth, QWidget* parent)
    : QStatusBar(parent), m_panelWidth(panelWidth)
{
    setSizeGripEnabled(false);
    for (int i = 0; i < panels; ++i) {
        auto* label = new TStatusPanel(this);
        label->setObjectName(QStringLiteral("Panel%1").arg(i));
        m_panels.push_back(label);
    }
    PlacePanels();
}

QString TStatusBar::PanelText(int panel) const
{
    return m_panels.at(panel)->text();
}

void TStatusBar::SetPanelText(int panel, const QString& text)
{
    QLabel* label = m_panels.at(panel);
    if (label->text() != text)
        label->setText(text);
}

void TStatusBar::ClearPanels()
{
    for (QLabel* label : m_panels)
        label->clear();
}

void TStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    PlacePanels();
}

// Each panel is as high as the bar, its sunken frame drawn inside its own area, so
// neighbours meet edge to edge. A panel of fixed size never asks the bar for a new layout,
// so a new text repaints that panel and nothing else of the bar.
void TStatusBar::PlacePanels()
{
    int left = 0;
    for (QLabel* label : m_panels) {
        const bool last = label == m_panels.back();
        const int width = last ? std::max(m_panelWidth, this->width() - left) : m_panelWidth;
        label->setFixedSize(width, height());
        label->move(left, 0);
        left += width;
    }
}
