// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Seams.h"

#include "ApplicationTitle.h"
#include "DateTime.h"
#include "Links.h"
#include "Random.h"
#include "THelpViewer.h"
#include "TImage.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QThread>

namespace Seams {

// Holds the replaceable function objects and binds each to the real function behind it.
// RestoreDefaults makes all eight assignments, once during static initialisation and again
// whenever it is called, which discards any replacement.
std::function<double()> Now;
std::function<void(int)> Sleep;
std::function<QPoint()> CursorPos;
std::function<int(int)> Random;
std::function<void(const QString&, const QStringList&)> Shell;
std::function<void(const QString&, int, int)> HelpViewer;
std::function<bool(const QString&, const QString&)> Confirm;
std::function<void(const QString&)> ErrorBox;

namespace {

bool AskYesNo(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    // Escape counts as No while Enter takes the default Yes, so dismissing the question gives
    // false.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void ShowErrorBox(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace

void RestoreDefaults()
{
    Now = CurrentDateTime;
    Sleep = [](int ms) { QThread::msleep(ms); };
    CursorPos = TImage::EventCursorPos;
    Random = RandomBelow;
    Shell = StartProgram;
    HelpViewer = THelpViewer::Show;
    Confirm = AskYesNo;
    ErrorBox = ShowErrorBox;
}

namespace {
// Must stay below the function objects: initialisation within a source file follows the order of
// definition, so they are constructed before being assigned. Until this runs they are empty, and
// calling an empty std::function throws.
const bool Initialised = (RestoreDefaults(), true);
}

} // namespace Seams
