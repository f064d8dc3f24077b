#pragma once

#include <QString>
#include <string_view>

#include "panel/words.h"

class QCoreApplication;

namespace velnor {

// The face's texts in the language of the catalogues installed in Qt; English without one.
const panel::Words& QtWords();

// The face's text in that language, as Qt holds text.
QString Translated(std::string_view context, std::string_view english);

// Installs the catalogues, the calculator's and Qt's own, of the first of the desktop's languages
// (QLocale::uiLanguages(): LANGUAGE and the desktop's settings) that the calculator speaks;
// nothing where that is English. Returns the catalogue's code, or nothing.
QString SpeakTheDesktopsLanguage(QCoreApplication& application);

}  // namespace velnor
