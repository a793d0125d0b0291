#pragma once
// Catches the files and pages the program hands to the desktop to open, for
// the life of the object, instead of starting another program.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace Prueba {

class EscritorioPrueba : public QObject {
  Q_OBJECT

 public:
  EscritorioPrueba() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Abrir"); }
  ~EscritorioPrueba() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  QList<QUrl> abiertas;

 public slots:
  void Abrir(const QUrl& url) { abiertas << url; }
};

}  // namespace Prueba
