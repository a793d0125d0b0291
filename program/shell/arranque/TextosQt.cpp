/*
 * Swaps Qt's translators when the interface language changes and gives the matching locale. At
 * most two are installed at a time: the main one and, outside Basque, a complement for the print
 * dialog. The pointers here own them, since installTranslator does not take ownership.
 */
#include "program/shell/arranque/TextosQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtGlobal>

#include <memory>

namespace {

constexpr int32_t kBaseEuskera = 10000;

// The translation installed now; replaced on every change of language.
std::unique_ptr<QTranslator> instalado;
// Ours of the print dialog's texts that Debian's Spanish leaves in English.
std::unique_ptr<QTranslator> complemento;

}  // namespace

bool InstalarTextosQt(int32_t baseIdioma) {
  // Translators are installed in the application object, so a call made before it exists changes
  // nothing.
  if (!QCoreApplication::instance()) return false;
  auto nuevo = std::make_unique<QTranslator>();
  // Only 10000 selects Basque, from the program's resources; any other offset takes Spanish from
  // Qt's translations folder.
  const bool cargado = baseIdioma == kBaseEuskera
                           ? nuevo->load(QStringLiteral(":/traducciones/qtbase_eu.qm"))
                           : nuevo->load(QStringLiteral("qtbase_es"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (instalado) QCoreApplication::removeTranslator(instalado.get());
  instalado.reset();
  if (!cargado) {
    qWarning("Qt's own texts for language %d not found; they stay in English.", baseIdioma);
    return false;
  }
  QCoreApplication::installTranslator(nuevo.get());
  instalado = std::move(nuevo);
  if (complemento) QCoreApplication::removeTranslator(complemento.get());
  complemento.reset();
  // Qt searches the most recently installed translator first, so the complement goes in after the
  // main one and wins where both hold a text. Failing to load it does not change the result, which
  // tells only about the main translation.
  if (baseIdioma != kBaseEuskera) {
    auto impresion = std::make_unique<QTranslator>();
    if (impresion->load(QStringLiteral(":/traducciones/qtimpresion_es.qm"))) {
      QCoreApplication::installTranslator(impresion.get());
      complemento = std::move(impresion);
    }
  }
  return true;
}

QLocale LocaleIdioma(int32_t baseIdioma) {
  return baseIdioma == kBaseEuskera ? QLocale(QLocale::Basque, QLocale::Spain)
                                    : QLocale(QLocale::Spanish, QLocale::Spain);
}
