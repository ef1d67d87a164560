// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TAnnouncer.h"

#include "AccessibleFactory.h"

#include <QAccessibleWidget>

namespace {

// A notification: what screen readers speak when it comes up, whatever has the focus.
class TAnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit TAnnouncerAccessible(TAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const TAnnouncer*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent)
{
    InstallAccessibleFactory<TAnnouncer, TAnnouncerAccessible>();
    hide();
}

void TAnnouncer::Announce(const QString& text)
{
    m_text = text;
    if (!QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's own announcement, for the screen readers that take it.
    QAccessibleAnnouncementEvent announcement(this, text);
    QAccessible::updateAccessibility(&announcement);
#else
    // Before Qt 6.8 a notification coming up is what screen readers speak: it is reported as
    // showing, while the widget itself stays hidden, so nothing on screen changes.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

bool TAnnouncer::IsNews(const QAccessibleEvent& event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QAccessible::Event news = QAccessible::Announcement;
#else
    const QAccessible::Event news = QAccessible::ObjectShow;
#endif
    return event.type() == news && qobject_cast<const TAnnouncer*>(event.object());
}
