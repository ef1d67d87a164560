// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TLinkLabel.h"

#include "AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QKeyEvent>

namespace {

// A link with its caption as its name, which the "press" action opens.
class TLinkAccessible : public QAccessibleWidget
{
public:
    explicit TLinkAccessible(TLinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Link()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            Link()->Open();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    TLinkLabel* Link() const { return static_cast<TLinkLabel*>(widget()); }
};

} // namespace

TLinkLabel::TLinkLabel(const QString& caption, QWidget* parent) : TLabel(caption, parent)
{
    InstallAccessibleFactory<TLinkLabel, TLinkAccessible>();
    // Reached by Tab only: a click opens the link without taking the focus, as it always has.
    setFocusPolicy(Qt::TabFocus);
}

void TLinkLabel::Open()
{
    if (OnClick)
        OnClick();
}

void TLinkLabel::keyPressEvent(QKeyEvent* event)
{
    const bool opens = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->key() == Qt::Key_Space;
    if (!opens || (event->modifiers() & ~Qt::KeypadModifier)) {
        TLabel::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) // a held key opens the link once
        Open();
}
