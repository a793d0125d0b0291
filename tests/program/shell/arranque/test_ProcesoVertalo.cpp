// The built program run as a process, from a copy of its folder.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include "tests/support/BasesPrueba.h"

namespace {

// A copy of the program in its own folder, with the databases named in its
// Tablas folder, and its own home and temporary folders.
class CopiaPrograma {
 public:
  explicit CopiaPrograma(const QStringList& bases) {
    QDir raiz(dir_.path());
    raiz.mkpath(QStringLiteral("prog/Tablas"));
    raiz.mkpath(QStringLiteral("home"));
    raiz.mkpath(QStringLiteral("tmp"));
    const QString origen = Prueba::CarpetaEjecucion();
    // The program and the library it finds beside itself.
    QFile::copy(origen + QStringLiteral("/Vertalo"), Programa());
    QFile::copy(origen + QStringLiteral("/libKendrum.so"),
                dir_.filePath(QStringLiteral("prog/libKendrum.so")));
    for (const QString& base : bases)
      QFile::copy(origen + QStringLiteral("/Tablas/") + base, Tablas() + base);
  }

  QString Programa() const { return dir_.filePath(QStringLiteral("prog/Vertalo")); }
  QString Tablas() const { return dir_.filePath(QStringLiteral("prog/Tablas/")); }
  QString Temporal() const { return dir_.filePath(QStringLiteral("tmp")); }
  QString Telematica() const { return dir_.filePath(QStringLiteral("home/telematica")); }

  // Starts the copy on the given window platform.
  void Iniciar(QProcess& proceso, const QString& plataforma) const {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("HOME"), dir_.filePath(QStringLiteral("home")));
    entorno.insert(QStringLiteral("TMPDIR"), Temporal());
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), plataforma);
    proceso.setProcessEnvironment(entorno);
    proceso.start(Programa(), {});
  }

 private:
  QTemporaryDir dir_;
};

// Enough of the remote-framebuffer protocol to press keys on a program that
// runs on Qt's "vnc" window platform, which has no other way in.
class TecladoRemoto {
 public:
  bool Conectar(quint16 puerto, int esperaMs) {
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < esperaMs) {
      socket_.connectToHost(QStringLiteral("127.0.0.1"), puerto);
      if (socket_.waitForConnected(200)) return Saludar();
      socket_.abort();
      QThread::msleep(100);
    }
    return false;
  }

  void Pulsar(quint32 tecla) {
    for (quint8 abajo : {1, 0}) {
      char mensaje[8] = {4, static_cast<char>(abajo), 0, 0};
      qToBigEndian(tecla, mensaje + 4);
      socket_.write(mensaje, sizeof mensaje);
    }
    socket_.waitForBytesWritten(500);
  }

 private:
  QByteArray Leer(qint64 cantidad) {
    QByteArray datos;
    while (datos.size() < cantidad && (socket_.bytesAvailable() > 0 || socket_.waitForReadyRead(2000)))
      datos += socket_.read(cantidad - datos.size());
    return datos;
  }

  bool Saludar() {
    if (!Leer(12).startsWith("RFB ")) return false;
    socket_.write("RFB 003.003\n");
    if (qFromBigEndian<quint32>(Leer(4).constData()) != 1) return false;  // no authentication
    socket_.write(QByteArray(1, 1));                                      // shared session
    const QByteArray inicio = Leer(24);
    if (inicio.size() != 24) return false;
    return Leer(qFromBigEndian<quint32>(inicio.constData() + 20)).size() >= 0;
  }

  QTcpSocket socket_;
};

quint16 PuertoLibre() {
  QTcpServer servidor;
  servidor.listen(QHostAddress::LocalHost, 0);
  return servidor.serverPort();
}

constexpr quint32 kTeclaIntro = 0xff0d;

TEST(ProcesoVertalo, AMissingDatabaseIsReportedAndNothingIsCreated) {
  for (const char* falta : {"718Mod.mdb", "718Lec.mdb"}) {
    const QString presente = QString::fromLatin1(falta) == QStringLiteral("718Mod.mdb")
                                 ? QStringLiteral("718Lec.mdb")
                                 : QStringLiteral("718Mod.mdb");
    CopiaPrograma copia({presente});
    const quint16 puerto = PuertoLibre();
    QProcess proceso;
    copia.Iniciar(proceso, QStringLiteral("vnc:port=%1").arg(puerto));
    ASSERT_TRUE(proceso.waitForStarted(5000));
    TecladoRemoto teclado;
    ASSERT_TRUE(teclado.Conectar(puerto, 10000));
    // The message waits for its button: Enter until the program has ended.
    QByteArray errores;
    for (int intento = 0; intento < 40 && proceso.state() != QProcess::NotRunning; ++intento) {
      proceso.waitForReadyRead(250);
      errores += proceso.readAllStandardError();
      if (errores.contains("53 - ")) teclado.Pulsar(kTeclaIntro);
      proceso.waitForFinished(250);
    }
    errores += proceso.readAllStandardError();
    if (proceso.state() != QProcess::NotRunning) {
      proceso.kill();
      proceso.waitForFinished();
      FAIL() << "still running: " << errores.toStdString();
    }
    const QString mensaje = QString::fromUtf8(errores);
    EXPECT_EQ(proceso.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(proceso.exitCode(), 0);
    EXPECT_TRUE(mensaje.contains(QStringLiteral("53 - General.Main General.InicializarTodo")))
        << mensaje.toStdString();
    EXPECT_TRUE(mensaje.contains(copia.Tablas() + QString::fromLatin1(falta))) << mensaje.toStdString();
    EXPECT_EQ(QDir(copia.Tablas()).entryList(QDir::Files), QStringList{presente});
  }
}

TEST(ProcesoVertalo, TwoCopiesStartedTogetherBothRun) {
  CopiaPrograma copia({QStringLiteral("718Mod.mdb"), QStringLiteral("718Lec.mdb")});
  QProcess primera, segunda;
  copia.Iniciar(primera, QStringLiteral("offscreen"));
  copia.Iniciar(segunda, QStringLiteral("offscreen"));
  ASSERT_TRUE(primera.waitForStarted(5000));
  ASSERT_TRUE(segunda.waitForStarted(5000));
  // Past the splash's three seconds and the upgrade, both are in their main window.
  QThread::msleep(5000);
  EXPECT_EQ(primera.state(), QProcess::Running);
  EXPECT_EQ(segunda.state(), QProcess::Running);
  EXPECT_TRUE(QFileInfo::exists(QDir(copia.Temporal()).filePath(QStringLiteral("Vertalo.lock"))));
  EXPECT_TRUE(QFileInfo(copia.Telematica()).isDir());
  for (QProcess* proceso : {&primera, &segunda}) {
    const QByteArray errores = proceso->readAllStandardError();
    EXPECT_FALSE(errores.contains(" - General.Main")) << errores.toStdString();
    proceso->kill();
    proceso->waitForFinished();
  }
}

}  // namespace
