// TShadowLabel: a transparent label whose caption carries a drop shadow below and to the
// right of the letters. The caption stays the label's text, so screen readers read it.
#pragma once

#include <QLabel>

class TShadowLabel : public QLabel
{
    Q_OBJECT
public:
    TShadowLabel(const QString& caption, const QColor& shadowColour, int shadowDepth,
                 QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_shadowColour;
    int m_shadowDepth;
};
