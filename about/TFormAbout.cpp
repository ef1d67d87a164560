// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFormAbout.h"

#include "ApplicationTitle.h"
#include "Links.h"
#include "ShellHelpers.h"
#include "TImage.h"
#include "TLabel.h"
#include "TLinkLabel.h"
#include "TShape.h"
#include "TSpeedButton.h"
#include "WindowLook.h"

#include <QCoreApplication>
#include <QKeyEvent>

QPointer<TFormAbout> FormAbout;

const QString TFormAbout::HomePage = QStringLiteral("https://tavrek.example.org/ombrisarivodozo");
const QString TFormAbout::EmailAddress = QStringLiteral("ombrisarivodozo@tavrek.example.org");

namespace {

const char* const Notice = QT_TRANSLATE_NOOP(
    "TFormAbout",
    "Ombrisa Rivodozo is free software: you may copy it, change it and pass it on under the "
    "terms of the GNU General Public License, version 3 or any later version.\n\n"
    "It comes with no warranty of any kind.");

} // namespace

TFormAbout::TFormAbout(QWidget* owner)
    : QDialog(owner), m_icon(QSize(32, 32), {QStringLiteral(":/icon/ombrisarivodozo.svg")}),
      m_logo(QSize(34, 34), {QStringLiteral(":/logo/tavrek.svg")})
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(282, 242);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Cream);
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(WindowFont());
    // Screen readers hear the program's name with the window's title; its short labels (the
    // name, the maker) are not read out when the window opens, its longer ones are.
    //: the About window as a screen reader names it; %1 is the program's name
    setAccessibleName(tr("About %1").arg(ApplicationTitle()));
    CreateControls();
    CentreOnScreen(this);
    FormCreate();
}

// Controls in creation order: a later one lies above an earlier one.
void TFormAbout::CreateControls()
{
    CreateLinks();
    Shape3 = NewFrame(MarkOrange, QRect(5, 109, 271, 100));
    Shape1 = NewFrame(Qt::black, QRect(5, 10, 40, 40));
    LabelVersioneProgramma = NewLabel(QString(), QPoint(49, 23));
    BtnChiudi = new TSpeedButton(tr("Ok"), this);
    BtnChiudi->setGeometry(221, 213, 55, 25);
    connect(BtnChiudi, &TSpeedButton::clicked, this, [this] { BtnChiudiClick(BtnChiudi); });
    CreatePictures();
    Label2 = new TLabel(tr(Notice), this);
    Label2->setGeometry(8, 112, 265, 94);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette white = Label2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Label2->setPalette(white);
    Label2->setAutoFillBackground(true);
    LabelTavrek = NewLabel(QStringLiteral("Tavrek"), QPoint(49, 60));
    LabelNomeProgramma = NewLabel(QStringLiteral("Ombrisa Rivodozo"), QPoint(49, 10));
    for (TLabel* label : {LabelTavrek, LabelNomeProgramma}) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->adjustSize();
    }
    Label3 = NewLabel(QStringLiteral("-"), QPoint(109, 73));
    LabelHomePage1 = NewLink(tr("Home Page"), QRect(49, 36, 56, 13));
    LabelHomePage1->OnClick = [this] { LabelHomePage1Click(LabelHomePage1); };
    SetKeyAccess();
}

// Tab goes through the links from the top, then to Ok, which has the focus at first: Enter or
// Space closes the window as a click on Ok does. The other lines are plain text, which a screen
// reader reads as the window opens. A click on a control takes no focus. The links of the
// maker's line say whose they are, so the two Home Pages sound different; the notice is read as
// one paragraph.
void TFormAbout::SetKeyAccess()
{
    for (TLabel* link : {LabelHomepage2, LabelEmail})
        link->setAccessibleName(LabelTavrek->text() + QLatin1Char(' ') + link->text());
    Label2->setAccessibleName(tr(Notice).replace(QStringLiteral("\n\n"), QStringLiteral(" ")));
    BtnChiudi->setFocusPolicy(Qt::TabFocus);
    setTabOrder(LabelHomePage1, LabelHomepage2);
    setTabOrder(LabelHomepage2, LabelEmail);
    setTabOrder(LabelEmail, BtnChiudi);
    BtnChiudi->setFocus();
}

// The two links of the bottom line come first, beneath everything else.
void TFormAbout::CreateLinks()
{
    LabelEmail = NewLink(tr("E-mail"), QRect(116, 73, 28, 13));
    LabelEmail->OnClick = [this] { LabelEmailClick(LabelEmail); };
    LabelHomepage2 = NewLink(tr("Home Page"), QRect(49, 73, 56, 13));
    LabelHomepage2->OnClick = [this] { LabelHomepage2Click(LabelHomepage2); };
}

// The program's icon over its frame, then the maker's logo over its own, stretched to fit.
void TFormAbout::CreatePictures()
{
    m_icon.SetDevicePixelRatio(devicePixelRatioF());
    m_logo.SetDevicePixelRatio(devicePixelRatioF());
    Image1 = new TImage(this);
    Image1->setGeometry(9, 14, 32, 32);
    Image1->SetTransparent(true);
    Image1->SetPicture(m_icon.Picture(0));
    Shape2 = NewFrame(Qt::black, QRect(5, 60, 40, 40));
    Image2 = new TImage(this);
    Image2->setGeometry(8, 63, 34, 34);
    Image2->SetPicture(m_logo.Picture(0));
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setAccessibleName(QStringLiteral("Tavrek"));
    Image2->OnClick = [this](TImage*) { LabelHomepage2Click(Image2); };
}

TLabel* TFormAbout::NewLabel(const QString& caption, QPoint position)
{
    auto* label = new TLabel(caption, this);
    label->move(position);
    label->adjustSize();
    return label;
}

// An underlined label with a hand-pointer cursor, at least as large as its text.
TLabel* TFormAbout::NewLink(const QString& caption, QRect geometry)
{
    auto* label = new TLinkLabel(caption, this);
    QFont underlined = font();
    underlined.setUnderline(true);
    label->setFont(underlined);
    label->setCursor(Qt::PointingHandCursor);
    label->setGeometry(QRect(geometry.topLeft(), geometry.size().expandedTo(label->sizeHint())));
    return label;
}

TShape* TFormAbout::NewFrame(const QColor& outline, QRect geometry)
{
    auto* frame = new TShape(Qt::white, outline, 1, this);
    frame->setGeometry(geometry);
    return frame;
}

void TFormAbout::FormCreate()
{
    LabelVersioneProgramma->setText(VersionLine(QCoreApplication::applicationFilePath()));
    LabelVersioneProgramma->adjustSize();
}

// Keys the focused control does not take: Esc, and Enter on Ok, which a tool button leaves.
void TFormAbout::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    FormKeyDown(key, event->modifiers());
    if (event->key() == Qt::Key_Escape)
        return;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && BtnChiudi->hasFocus())
        BtnChiudi->click();
    else
        QDialog::keyPressEvent(event);
}

void TFormAbout::FormKeyDown(int& Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_Escape)
        BtnChiudiClick();
}

void TFormAbout::BtnChiudiClick(QObject*)
{
    close();
}

void TFormAbout::LabelHomePage1Click(QObject*)
{
    OpenShell(HomePage, QString(), QStringLiteral("C:\\"), SW_SHOW);
}

void TFormAbout::LabelHomepage2Click(QObject*)
{
    OpenShell(HomePage, QString(), QStringLiteral("C:\\"), SW_SHOW);
}

// The mail link goes to the desktop as it is, subject and all, with nothing percent-encoded.
void TFormAbout::LabelEmailClick(QObject*)
{
    //: the subject of the mail to the program's maker; %1 is the program's title. Keep it
    //: free of "&", "#" and "?": it goes into the mail link as it is
    const QString subject = tr("Email inviata da %1").arg(ApplicationTitle());
    const QString mail = QStringLiteral("mailto:") + EmailAddress + QStringLiteral("?subject=") +
                         subject + QStringLiteral("&Body=");
    OpenDocument(mail);
}
