#pragma once
// Stands in for the web browser: every address the program asks the desktop
// to open is kept here instead, for the life of the object.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace Prueba {

class ExploradorPrueba : public QObject {
  Q_OBJECT

 public:
  ExploradorPrueba() {
    for (const char* esquema : {"http", "https", "file"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), this, "Abrir");
  }
  ~ExploradorPrueba() override {
    for (const char* esquema : {"http", "https", "file"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
  }

  QList<QUrl> abiertas;

 public slots:
  void Abrir(const QUrl& url) { abiertas << url; }
};

}  // namespace Prueba
