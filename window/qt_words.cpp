/*
 * Looks up the face's texts in the translators installed in Qt and chooses which catalogues to
 * install. QtWords wraps Lookup in one static panel::Words for the panel code, and Translated
 * returns the same text as a QString. SpeakTheDesktopsLanguage lists the catalogues bundled under
 * kCatalogues, lets panel::ChosenLanguage match their codes against the desktop's languages, and
 * installs the calculator's and Qt's catalogue for the chosen code; lookups made after that come
 * back in that language.
 */
#include "window/qt_words.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <string>
#include <vector>

#include "panel/languages.h"

namespace velnor {
namespace {

const QString kCatalogues = QStringLiteral(":/translations");

// Our catalogues keep the face's context as Qt's disambiguation, under no class's context.
QString Lookup(std::string_view context, std::string_view english) {
  // The copies supply the NUL-terminated strings that translate needs, which a string_view need
  // not end in.
  const std::string source(english);
  const std::string disambiguation(context);
  return QCoreApplication::translate("", source.c_str(), disambiguation.c_str());
}

}  // namespace

const panel::Words& QtWords() {
  static const panel::Words words = [](std::string_view context, std::string_view english) {
    return Lookup(context, english).toStdString();
  };
  return words;
}

QString Translated(std::string_view context, std::string_view english) {
  return Lookup(context, english);
}

QString SpeakTheDesktopsLanguage(QCoreApplication& application) {
  std::vector<std::string> catalogues;
  const QString prefix = QStringLiteral("velnor_");
  for (const QString& file : QDir(kCatalogues).entryList({prefix + QStringLiteral("*.qm")})) {
    // The code between prefix and extension: "velnor_fr.qm" gives "fr", with mid dropping the
    // prefix and chopped(3) dropping ".qm".
    catalogues.push_back(file.mid(prefix.size()).chopped(3).toStdString());
  }
  std::vector<std::string> preferred;
  for (const QString& tag : QLocale::system().uiLanguages()) {
    preferred.push_back(tag.toStdString());
  }
  const QString code = QString::fromStdString(panel::ChosenLanguage(preferred, catalogues));
  if (code.isEmpty()) {
    return {};
  }
  for (const QString& name : {prefix, QStringLiteral("qtbase_")}) {
    auto* translator = new QTranslator(&application);
    if (translator->load(name + code, kCatalogues)) {
      QCoreApplication::installTranslator(translator);
    }
  }
  return code;
}

}  // namespace velnor
