#include "program/shell/arranque/TextosQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace {

constexpr int32_t kBaseEuskera = 10000;

// The translations installed now, the one searched first last; replaced on
// every change of language.
std::vector<std::unique_ptr<QTranslator>> instalados;

std::unique_ptr<QTranslator> Cargar(const QString& nombre, const QString& carpeta = {}) {
  auto traduccion = std::make_unique<QTranslator>();
  if (!traduccion->load(nombre, carpeta)) return nullptr;
  return traduccion;
}

}  // namespace

bool InstalarTextosQt(int32_t baseIdioma) {
  if (!QCoreApplication::instance()) return false;
  std::vector<std::unique_ptr<QTranslator>> nuevos;
  if (baseIdioma == kBaseEuskera) {
    nuevos.push_back(Cargar(QStringLiteral(":/traducciones/qtbase_eu.qm")));
  } else {
    // Debian's translation, then ours for the texts of this Qt it lacks or
    // gets wrong: Qt searches the translator installed last first.
    nuevos.push_back(
        Cargar(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    nuevos.push_back(Cargar(QStringLiteral(":/traducciones/qtbase_es_complemento.qm")));
  }
  for (const auto& viejo : instalados) QCoreApplication::removeTranslator(viejo.get());
  instalados.clear();
  bool cargados = true;
  for (auto& nuevo : nuevos) {
    if (!nuevo) {
      cargados = false;
      continue;
    }
    QCoreApplication::installTranslator(nuevo.get());
    instalados.push_back(std::move(nuevo));
  }
  if (!cargados)
    qWarning("Qt's own texts for language %d not all found; those missing stay in English.",
             baseIdioma);
  return cargados;
}

QLocale LocaleIdioma(int32_t baseIdioma) {
  return baseIdioma == kBaseEuskera ? QLocale(QLocale::Basque, QLocale::Spain)
                                    : QLocale(QLocale::Spanish, QLocale::Spain);
}

QString FormatoFechaHora(int32_t baseIdioma) {
  return baseIdioma == kBaseEuskera ? QStringLiteral("yyyy/MM/dd HH:mm")
                                    : QStringLiteral("dd/MM/yyyy HH:mm");
}
