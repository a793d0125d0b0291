/*
 * Fetches a web address into memory and saves it to a file only once it is complete. A local event
 * loop turns the asynchronous reply into a blocking call. The time limit and the size cap both end
 * the wait by aborting the reply, which makes it emit finished and so quits the loop.
 */
#include "program/shell/actualizacion/Descarga.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

bool EsDireccionWeb(const QString& direccion) {
  const QUrl url(direccion.trimmed());
  const QString esquema = url.scheme().toLower();
  return url.isValid() &&
         (esquema == QStringLiteral("http") || esquema == QStringLiteral("https")) &&
         !url.host().isEmpty();
}

bool DescargarAArchivo(const QString& direccion, const QString& ruta, int32_t plazoMs,
                       int64_t maximo) {
  if (!EsDireccionWeb(direccion)) return false;
  QNetworkAccessManager red;
  QNetworkRequest peticion(QUrl(direccion.trimmed()));
  QNetworkReply* respuesta = red.get(peticion);
  QByteArray datos;
  bool excedida = false;
  QEventLoop espera;
  QTimer plazo;
  plazo.setSingleShot(true);
  QObject::connect(&plazo, &QTimer::timeout, respuesta, &QNetworkReply::abort);
  const auto rechazar = [&] {
    // Kept apart from the reply's own error, so that an answer over the cap is refused whatever
    // error the reply reports.
    excedida = true;
    respuesta->abort();
  };
  // A declared length over the cap is refused before its body is read.
  QObject::connect(respuesta, &QNetworkReply::metaDataChanged, [&] {
    const QVariant largo = respuesta->header(QNetworkRequest::ContentLengthHeader);
    if (largo.isValid() && largo.toLongLong() > maximo) rechazar();
  });
  QObject::connect(respuesta, &QNetworkReply::readyRead, [&] {
    datos += respuesta->readAll();
    // Covers answers that declare no length or a wrong one. Exactly `maximo` bytes are still
    // accepted.
    if (datos.size() > maximo) rechazar();
  });
  QObject::connect(respuesta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
  // Started once and not restarted as data arrives, so a slow trickle cannot prolong the wait.
  plazo.start(plazoMs);
  // If finished was emitted already, no signal would be left to quit the loop.
  if (!respuesta->isFinished()) espera.exec();
  plazo.stop();
  const bool completa = respuesta->error() == QNetworkReply::NoError && !excedida;
  if (completa) datos += respuesta->readAll();
  // Deleted here, before the locals that its connected lambdas capture by reference go away.
  delete respuesta;
  // The size is tested again because the last readAll may have added bytes.
  if (!completa || datos.size() > maximo) return false;
  QSaveFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly)) return false;
  archivo.write(datos);
  return archivo.commit();
}
