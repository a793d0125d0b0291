#pragma once
// PDF output for the printing tests: a writer with the page the documents
// are laid out for, and the text of each page read back with pdftotext.

#include <QDir>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace Prueba {

// A4 with margins that leave the 190.5 by 276 millimetres of the form.
inline QPageLayout PaginaImpresion() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(9.5, 8, 9.5, 8),
                     QPageLayout::Millimeter);
}

inline void PrepararPdf(QPdfWriter& pdf) {
  pdf.setPageLayout(PaginaImpresion());
  pdf.setResolution(600);
}

// The text of each page of a PDF, in reading layout.
inline QStringList PaginasPdf(const QString& ruta) {
  QProcess proceso;
  proceso.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
  proceso.waitForFinished(60000);
  QStringList paginas = QString::fromUtf8(proceso.readAllStandardOutput()).split(u'\f');
  if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
  return paginas;
}

// The folder where the tests leave their documents for review (the
// M718_CAPTURAS environment variable), empty when none is asked for.
inline QString CarpetaCapturas() {
  const QString carpeta = qEnvironmentVariable("M718_CAPTURAS");
  if (!carpeta.isEmpty()) QDir().mkpath(carpeta);
  return carpeta;
}

}  // namespace Prueba
