// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TReadOnlyField.h"

#include "AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The field's text for screen readers. Qt 6.4's own interface for a line edit reports each
// character's run of text attributes as empty, and a reader that reads a line run by run
// (Orca) then leaves out its last character; here the whole text is one run.
class TReadOnlyFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TReadOnlyFieldAccessible(TReadOnlyField* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Field()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        return Field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Field()->text().size()); }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        const QRect character = Field()->CharacterRect(offset);
        return QRect(Field()->mapToGlobal(character.topLeft()), character.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}

    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    TReadOnlyField* Field() const { return static_cast<TReadOnlyField*>(widget()); }
};

} // namespace

TReadOnlyField::TReadOnlyField(QWidget* parent) : QLineEdit(parent)
{
    InstallAccessibleFactory<TReadOnlyField, TReadOnlyFieldAccessible>();
    setReadOnly(true);
}

// The text starts after the style's frame and the line edit's own margin of 2 pixels; the
// fields hold short texts, shown from their start.
QRect TReadOnlyField::CharacterRect(int offset) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this) - textMargins();
    const int left = contents.left() + 2 + fontMetrics().horizontalAdvance(text().left(offset));
    return QRect(left, contents.top(), fontMetrics().horizontalAdvance(text().at(offset)),
                 contents.height());
}
