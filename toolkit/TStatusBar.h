// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// TStatusBar: a status bar of fixed-width text panels side by side from its left end, the
// last one running on to the right end.
#pragma once

#include <QLabel>
#include <QStatusBar>
#include <vector>

class TStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    TStatusBar(int panels, int panelWidth, QWidget* parent = nullptr);

    int PanelCount() const { return int(m_panels.size()); }
    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);
    void ClearPanels();
    QLabel* Panel(int panel) const { return m_panels.at(panel); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlacePanels();

    std::vector<QLabel*> m_panels;
    int m_panelWidth;
};
