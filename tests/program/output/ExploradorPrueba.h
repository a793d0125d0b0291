#pragma once
// Stands in for the browser: the submission page is opened as a local file,
// whose address is kept here instead.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class ExploradorPrueba : public QObject {
  Q_OBJECT

 public:
  ExploradorPrueba() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Abrir"); }
  ~ExploradorPrueba() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  QList<QUrl> abiertas;

 public slots:
  void Abrir(const QUrl& url) { abiertas << url; }
};
