#include "TStatusBar.h"

#include <QEvent>
#include <algorithm>

TStatusBar::TStatusBar(int panels, int panelWidth, QWidget* parent)
    : QStatusBar(parent), m_panelWidth(panelWidth)
{
    setSizeGripEnabled(false);
    setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < panels; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Panel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true); // a new text redraws this panel alone
        const bool last = i == panels - 1;
        if (last)
            label->setMinimumWidth(panelWidth);
        else
            label->setFixedWidth(panelWidth);
        addWidget(label, last ? 1 : 0);
        m_panels.push_back(label);
    }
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

bool TStatusBar::event(QEvent* event)
{
    const bool handled = QStatusBar::event(event);
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
        FixPanelSizes();
    return handled;
}

// Once the bar has laid its panels out, each keeps that size, the last one up to the bar's
// right end. A widget of fixed size never asks its parent for a new layout, so a new text
// repaints its own panel and nothing else of the bar.
void TStatusBar::FixPanelSizes()
{
    QLabel* last = m_panels.back();
    if (last->height() <= 0)
        return; // not laid out yet
    for (QLabel* label : m_panels)
        label->setFixedHeight(label->height());
    last->setFixedWidth(std::max(m_panelWidth, contentsRect().right() + 1 - last->x()));
}
