// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include "Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {

struct TInstalled
{
    std::vector<std::unique_ptr<QTranslator>> Translators;
    QString Language;
};

TInstalled& Installed()
{
    static TInstalled installed;
    return installed;
}

void Install(std::unique_ptr<QTranslator> translator)
{
    QCoreApplication::installTranslator(translator.get());
    Installed().Translators.push_back(std::move(translator));
}

// Qt's catalogue of the language: where this Qt keeps its catalogues, or beside the program in
// translations/, where a Windows program carries them.
std::unique_ptr<QTranslator> QtCatalogue(const QLocale& language)
{
    auto translator = std::make_unique<QTranslator>();
    const QString folders[] = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& folder : folders)
        if (translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return translator;
    return nullptr;
}

} // namespace

void InstallTranslations(const QLocale& locale, const QString& catalogue, const QString& folder)
{
    TInstalled& installed = Installed();
    for (const auto& translator : installed.Translators)
        QCoreApplication::removeTranslator(translator.get());
    installed.Translators.clear();
    installed.Language.clear();

    // Installed first, searched last: the English forms of "1 card" and "2 cards".
    auto plurals = std::make_unique<QTranslator>();
    if (plurals->load(catalogue + QStringLiteral("_en"), folder))
        Install(std::move(plurals));
    else
        qCWarning(lcGame, "The English plural forms could not be loaded");

    auto program = std::make_unique<QTranslator>();
    if (!program->load(locale, catalogue, QStringLiteral("_"), folder))
        return; // English, or a language the program does not speak yet
    const QLocale language(program->language());
    if (language.language() == QLocale::English)
        return;
    installed.Language = program->language().section(QLatin1Char('_'), 0, 0);
    if (auto qt = QtCatalogue(language))
        Install(std::move(qt));
    else
        qCWarning(lcGame, "Qt's catalogue for %s was not found", qPrintable(installed.Language));
    Install(std::move(program));
}

QString TranslationLanguage()
{
    return Installed().Language;
}
