#pragma once
// A web server on the loopback address for the update check's tests: it
// answers every request with the body it was given, or not at all, and keeps
// the request lines it received.

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace Prueba {

class ServidorPrueba : public QObject {
 public:
  // How the server answers.
  enum class Modo {
    kResponder,     // 200 with the body and its length
    kSinLongitud,   // 200 with the body, its end marked by closing
    kCallar,        // reads the request and never answers
    kNoEncontrado,  // 404
  };

  ServidorPrueba() {
    servidor_.listen(QHostAddress(QHostAddress::LocalHost), 0);
    connect(&servidor_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = servidor_.nextPendingConnection()) Atender(s);
    });
  }

  // The address of the version service on this server.
  QString Direccion() const {
    return QStringLiteral("http://127.0.0.1:%1/version.asp").arg(servidor_.serverPort());
  }

  Modo modo = Modo::kResponder;
  QByteArray cuerpo;
  // The request lines ("GET /version.asp?... HTTP/1.1"), in order.
  QStringList peticiones;
  // Connections the client closed before any answer came.
  int abandonadas = 0;

 private:
  void Atender(QTcpSocket* s) {
    s->setParent(this);
    auto recibido = std::make_shared<QByteArray>();
    auto respondida = std::make_shared<bool>(false);
    connect(s, &QTcpSocket::readyRead, this, [this, s, recibido, respondida] {
      *recibido += s->readAll();
      if (!recibido->contains("\r\n\r\n")) return;
      peticiones << QString::fromLatin1(recibido->left(recibido->indexOf("\r\n")));
      recibido->clear();
      *respondida = modo != Modo::kCallar;
      Responder(s);
    });
    connect(s, &QTcpSocket::disconnected, this, [this, respondida] {
      if (!*respondida) ++abandonadas;
    });
  }

  void Responder(QTcpSocket* s) {
    switch (modo) {
      case Modo::kCallar:
        return;
      case Modo::kNoEncontrado:
        s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        break;
      case Modo::kResponder:
        s->write(
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
            QByteArray::number(cuerpo.size()) + "\r\n\r\n" + cuerpo);
        break;
      case Modo::kSinLongitud:
        s->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" +
                 cuerpo);
        break;
    }
    s->disconnectFromHost();
  }

  QTcpServer servidor_;
};

// A version file in the service's form.
inline QByteArray VersionIni(const char* version,
                             const char* url = "https://www.example.org/718/descarga",
                             const char* descripcion = "Nueva versión") {
  return QByteArray("[informacion]\r\ncurrentversion=") + version + "\r\ndownloadurl=" + url +
         "\r\ndescripcion=" + QString::fromUtf8(descripcion).toLatin1() + "\r\n";
}

}  // namespace Prueba
