#include "program/resources/TablaCadenas.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QtDebug>

// Registers the table's resource even when these objects reach the program
// through a static library, where the linker would drop its initialiser.
// Qt ignores a second registration of the same data.
static void RegistrarRecurso() { Q_INIT_RESOURCE(TablaCadenas); }

namespace {

// The table is a JSON object of id (decimal text) to text, in UTF-8.
QHash<int, QString> CargarTabla() {
  RegistrarRecurso();
  QHash<int, QString> tabla;
  QFile fichero(QStringLiteral(":/cadenas/TablaCadenas.json"));
  if (!fichero.open(QIODevice::ReadOnly)) {
    qCritical("TablaCadenas: the string table resource is missing");
    return tabla;
  }
  QJsonParseError error;
  const QJsonDocument documento = QJsonDocument::fromJson(fichero.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !documento.isObject()) {
    qCritical("TablaCadenas: the string table is damaged: %s", qUtf8Printable(error.errorString()));
    return tabla;
  }
  const QJsonObject entradas = documento.object();
  tabla.reserve(entradas.size());
  for (auto it = entradas.begin(); it != entradas.end(); ++it) {
    bool esNumero = false;
    const int id = it.key().toInt(&esNumero);
    if (esNumero && it.value().isString()) tabla.insert(id, it.value().toString());
  }
  return tabla;
}

}  // namespace

const QString& TablaCadenas::Texto(int id) {
  static const QHash<int, QString> tabla = CargarTabla();
  static const QString vacio;
  const auto it = tabla.constFind(id);
  return it == tabla.cend() ? vacio : it.value();
}

int32_t BaseIdioma = 0;

QString Texto(int id) { return TablaCadenas::Texto(BaseIdioma + id); }
