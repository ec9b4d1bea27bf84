// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include "res/UserText.h"

// The program's translations, compiled in under :/i18n as velmora_<language>.qm, one for
// each language shipped; English is the source and needs none.

// Installs the translation that best fits the locale's languages. False, and nothing
// loaded, when none fits.
bool InstallTranslations(const QLocale& locale = QLocale());

// Qt's own texts (standard buttons, the edit box's menu) in the language installed above, once;
// only windows show them, so the idle clock does without their 0.3 MB.
void InstallQtTranslations();

// The text in the language installed, its place markers filled in.
QString Translated(const UserText& text);
