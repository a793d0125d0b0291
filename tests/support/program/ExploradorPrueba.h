#pragma once
// Stands in for the web browser: every address the program asks the desktop
// to open (a web page, or a local page such as the submission page) is kept
// here instead, for the life of the object.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

#include <cstdio>

namespace Prueba {

class ExploradorPrueba : public QObject {
  Q_OBJECT

 public:
  ExploradorPrueba() {
    for (const char* esquema : kEsquemas)
      QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), this, "Abrir");
  }
  ~ExploradorPrueba() override {
    for (const char* esquema : kEsquemas)
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
  }

  QList<QUrl> abiertas;
  // Also writes each address to the error stream, for a test whose process
  // ends before it could look at the list.
  bool anunciar = false;

 public slots:
  void Abrir(const QUrl& url) {
    abiertas << url;
    if (anunciar) std::fprintf(stderr, "abierta %s\n", qPrintable(url.toString()));
  }

 private:
  static constexpr const char* kEsquemas[] = {"http", "https", "file"};
};

}  // namespace Prueba
