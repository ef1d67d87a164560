// TSpeedButton: a flat push button with a caption that raises a click.
#pragma once

#include <QToolButton>

class TSpeedButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TSpeedButton(const QString& caption, QWidget* parent = nullptr);
};
