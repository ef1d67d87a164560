#include "TStatusBar.h"

TStatusBar::TStatusBar(int panels, int panelWidth, QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < panels; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Panel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextFormat(Qt::PlainText);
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
