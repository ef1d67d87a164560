// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TStatusPanel.h"

#include "AccessibleFactory.h"

#include <QAccessibleWidget>

namespace {

class TStatusPanelAccessible : public QAccessibleWidget
{
public:
    explicit TStatusPanelAccessible(TStatusPanel* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

TStatusPanel::TStatusPanel(QWidget* parent) : QLabel(parent)
{
    InstallAccessibleFactory<TStatusPanel, TStatusPanelAccessible>();
    // A label with a name of its own announces no change of text; screen readers take the
    // text itself from the interface above.
    //: what a screen reader calls a panel of the status bar
    setAccessibleName(tr("status"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true); // a new text redraws this panel alone
}
