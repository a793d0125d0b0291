// The built program run as a process, from a copy of its folder.
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

#include "tests/support/BasesPrueba.h"
#include "tests/support/Plazos.h"
#include "tests/support/program/DanarBase.h"

namespace {

// The number of `bytes` bytes at `desde` in `datos`, big-endian (the order
// of the remote-desktop messages) or little-endian; the bytes missing from a
// short answer count as 0.
quint32 Numero(const QByteArray& datos, qsizetype desde, int bytes, bool bigEndian = true) {
  quint32 valor = 0;
  for (int k = 0; k < bytes; ++k) {
    const qsizetype i = desde + (bigEndian ? k : bytes - 1 - k);
    valor = (valor << 8) | (i < datos.size() ? static_cast<uchar>(datos.at(i)) : 0u);
  }
  return valor;
}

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
// runs on Qt's "vnc" window platform, which has no other way in, and to read
// a pixel of its screen.
class EscritorioRemoto {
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

  QSize tamano() const { return tamano_; }

  // The colour of the screen at `punto` as 0xRRGGBB; -1 when the screen did
  // not answer.
  qint64 Pixel(const QPoint& punto) {
    char peticion[10] = {3, 0};  // the whole rectangle, not only its changes
    qToBigEndian<quint16>(punto.x(), peticion + 2);
    qToBigEndian<quint16>(punto.y(), peticion + 4);
    qToBigEndian<quint16>(1, peticion + 6);
    qToBigEndian<quint16>(1, peticion + 8);
    socket_.write(peticion, sizeof peticion);
    socket_.waitForBytesWritten(500);
    // The answer holds the rectangles that changed meanwhile too.
    const QByteArray cabecera = Leer(4);
    if (cabecera.size() != 4 || cabecera[0] != 0) return -1;
    qint64 color = -1;
    for (int n = Numero(cabecera, 2, 2); n > 0; --n) {
      const QByteArray r = Leer(12);
      if (r.size() != 12 || Numero(r, 8, 4) != 0) return -1;
      const QRect rectangulo(int(Numero(r, 0, 2)), int(Numero(r, 2, 2)), int(Numero(r, 4, 2)),
                             int(Numero(r, 6, 2)));
      const QByteArray pixeles = Leer(qint64(rectangulo.width()) * rectangulo.height() * 4);
      if (!rectangulo.contains(punto)) continue;
      const QPoint p = punto - rectangulo.topLeft();
      color =
          Numero(pixeles, (qint64(p.y()) * rectangulo.width() + p.x()) * 4, 4, false) & 0xFFFFFF;
    }
    return color;
  }

 private:
  QByteArray Leer(qint64 cantidad) {
    QByteArray datos;
    while (datos.size() < cantidad &&
           (socket_.bytesAvailable() > 0 || socket_.waitForReadyRead(Prueba::Plazo(2000))))
      datos += socket_.read(cantidad - datos.size());
    return datos;
  }

  bool Saludar() {
    if (!Leer(12).startsWith("RFB ")) return false;
    socket_.write("RFB 003.003\n");
    if (Numero(Leer(4), 0, 4) != 1) return false;  // no authentication
    socket_.write(QByteArray(1, 1));               // shared session
    const QByteArray inicio = Leer(24);
    if (inicio.size() != 24) return false;
    tamano_ = QSize(int(Numero(inicio, 0, 2)), int(Numero(inicio, 2, 2)));
    Leer(Numero(inicio, 20, 4));  // the desktop's name
    // Pixels of 32 bits, little-endian, true colour of 8 bits of red, green
    // and blue (at 16, 8 and 0); and the raw encoding alone.
    const char formato[20] = {0, 0,          0, 0,          32, 24, 0, 1, 0, char(0xFF),
                              0, char(0xFF), 0, char(0xFF), 16, 8,  0, 0, 0, 0};
    socket_.write(formato, sizeof formato);
    const char codificaciones[8] = {2, 0, 0, 1, 0, 0, 0, 0};
    socket_.write(codificaciones, sizeof codificaciones);
    return socket_.waitForBytesWritten(500);
  }

  QTcpSocket socket_;
  QSize tamano_;
};

quint16 PuertoLibre() {
  QTcpServer servidor;
  servidor.listen(QHostAddress::LocalHost, 0);
  return servidor.serverPort();
}

constexpr quint32 kTeclaIntro = 0xff0d;

// Starts the copy on the "vnc" platform and, since the start-up message waits
// for its button, presses Enter once its error stream holds `marca`, until the
// program has ended; answers the error stream. A program still running after
// twenty seconds (scaled by Plazo) is killed and the test fails.
QString FallarArranque(const CopiaPrograma& copia, QProcess& proceso, const char* marca) {
  const quint16 puerto = PuertoLibre();
  copia.Iniciar(proceso, QStringLiteral("vnc:port=%1").arg(puerto));
  EXPECT_TRUE(proceso.waitForStarted(Prueba::Plazo(5000)));
  EscritorioRemoto teclado;
  EXPECT_TRUE(teclado.Conectar(puerto, Prueba::Plazo(10000)));
  QByteArray errores;
  for (const QDeadlineTimer limite(Prueba::Plazo(20000));
       !limite.hasExpired() && proceso.state() != QProcess::NotRunning;) {
    proceso.waitForReadyRead(250);
    errores += proceso.readAllStandardError();
    if (errores.contains(marca)) teclado.Pulsar(kTeclaIntro);
    proceso.waitForFinished(250);
  }
  errores += proceso.readAllStandardError();
  if (proceso.state() != QProcess::NotRunning) {
    proceso.kill();
    proceso.waitForFinished();
    ADD_FAILURE() << "still running: " << errores.toStdString();
  }
  return QString::fromUtf8(errores);
}

QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

TEST(ProcesoVertalo, AMissingDatabaseIsReportedAndNothingIsCreated) {
  for (const char* falta : {"718Mod.mdb", "718Lec.mdb"}) {
    const QString presente = QString::fromLatin1(falta) == QStringLiteral("718Mod.mdb")
                                 ? QStringLiteral("718Lec.mdb")
                                 : QStringLiteral("718Mod.mdb");
    CopiaPrograma copia({presente});
    QProcess proceso;
    QString mensaje;
    ASSERT_NO_FATAL_FAILURE(mensaje = FallarArranque(copia, proceso, "53 - "));
    EXPECT_EQ(proceso.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(proceso.exitCode(), 0);
    EXPECT_TRUE(mensaje.contains(QStringLiteral("53 - General.Main General.InicializarTodo")))
        << mensaje.toStdString();
    EXPECT_TRUE(mensaje.contains(copia.Tablas() + QString::fromLatin1(falta)))
        << mensaje.toStdString();
    EXPECT_EQ(QDir(copia.Tablas()).entryList(QDir::Files), QStringList{presente});
  }
}

TEST(ProcesoVertalo, ADamagedReadOnlyOrTablelessUserDatabaseIsNamedAndLeftAsItWas) {
  struct Caso {
    const char* nombre;
    std::function<void(const QString&)> preparar;
    const char* marca;  // the fault number as the message starts
    const char* texto;  // a piece of the message
  } casos[] = {
      {"damaged", [](const QString& mod) { Prueba::DanarBase(mod); }, "3049 - ",
       "está dañada. Restaure una copia de seguridad"},
      {"read-only",
       [](const QString& mod) {
         QFile::setPermissions(mod, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
       },
       "3027 - ", "es de solo lectura"},
      {"without a table",
       [](const QString& mod) {
         {
           QSqlDatabase base =
               QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sin-tabla"));
           base.setDatabaseName(mod);
           ASSERT_TRUE(base.open());
           ASSERT_TRUE(QSqlQuery(base).exec(QStringLiteral("DROP TABLE tOperadores")));
         }
         QSqlDatabase::removeDatabase(QStringLiteral("sin-tabla"));
       },
       "3078 - ", "le falta la tabla tOperadores"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CopiaPrograma copia({QStringLiteral("718Mod.mdb"), QStringLiteral("718Lec.mdb")});
    const QString mod = copia.Tablas() + QStringLiteral("718Mod.mdb");
    ASSERT_NO_FATAL_FAILURE(caso.preparar(mod));
    const QByteArray antes = Contenido(mod);
    const QStringList archivos = QDir(copia.Tablas()).entryList(QDir::Files);

    QProcess proceso;
    QString mensaje;
    ASSERT_NO_FATAL_FAILURE(mensaje = FallarArranque(copia, proceso, caso.marca));
    EXPECT_EQ(proceso.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(proceso.exitCode(), 0);
    EXPECT_TRUE(
        mensaje.contains(QString::fromLatin1(caso.marca) + QStringLiteral("La base de datos ")) ||
        mensaje.contains(QString::fromLatin1(caso.marca) + QStringLiteral("A la base de datos ")))
        << mensaje.toStdString();
    EXPECT_TRUE(mensaje.contains(mod)) << mensaje.toStdString();
    EXPECT_TRUE(mensaje.contains(QString::fromUtf8(caso.texto))) << mensaje.toStdString();
    for (const char* tecnico : {"SELECT", "PRAGMA", "UPDATE", "quick_check", "General.Main"})
      EXPECT_FALSE(mensaje.contains(QString::fromLatin1(tecnico))) << mensaje.toStdString();
    EXPECT_EQ(Contenido(mod), antes) << "the database changed";
    EXPECT_EQ(QDir(copia.Tablas()).entryList(QDir::Files), archivos);
    // The technical detail is in the fault log.
    const QStringList logs = QDir(copia.Temporal()).entryList({QStringLiteral("Error*.log")});
    ASSERT_EQ(logs.size(), 1);
    const QByteArray registro = Contenido(QDir(copia.Temporal()).filePath(logs.first()));
    EXPECT_TRUE(registro.contains("General.ComprobarBaseUsuario")) << registro.toStdString();
  }
}

TEST(ProcesoVertalo, TwoCopiesStartedTogetherBothReachTheirMainWindow) {
  CopiaPrograma copia({QStringLiteral("718Mod.mdb"), QStringLiteral("718Lec.mdb")});
  struct EnPantalla {
    QProcess proceso;
    EscritorioRemoto pantalla;
    quint16 puerto = PuertoLibre();
    QPoint borde;
    qint64 antes = -1;
    bool principal = false;  // its main window came on screen
  } copias[2];
  while (copias[1].puerto == copias[0].puerto) copias[1].puerto = PuertoLibre();
  for (EnPantalla& c : copias)
    copia.Iniciar(c.proceso, QStringLiteral("vnc:port=%1").arg(c.puerto));
  // The splash stays three seconds: both are still in it when their screens
  // are first read.
  for (EnPantalla& c : copias) {
    ASSERT_TRUE(c.proceso.waitForStarted(Prueba::Plazo(5000)));
    ASSERT_TRUE(c.pantalla.Conectar(c.puerto, Prueba::Plazo(10000)));
    c.borde = QPoint(2, c.pantalla.tamano().height() / 2);
    c.antes = c.pantalla.Pixel(c.borde);
    ASSERT_GE(c.antes, 0);
  }
  // The main window covers the whole screen, and so its left edge, which
  // neither the splash nor a dialog (both in the middle) reaches.
  QElapsedTimer reloj;
  reloj.start();
  while (reloj.elapsed() < Prueba::Plazo(20000) && !(copias[0].principal && copias[1].principal)) {
    for (EnPantalla& c : copias) {
      const qint64 ahora = c.pantalla.Pixel(c.borde);
      c.principal = c.principal || (ahora >= 0 && ahora != c.antes);
    }
    QThread::msleep(100);
  }
  for (EnPantalla& c : copias) {
    EXPECT_TRUE(c.principal);
    EXPECT_EQ(c.proceso.state(), QProcess::Running);
  }
  EXPECT_TRUE(QFileInfo::exists(QDir(copia.Temporal()).filePath(QStringLiteral("Vertalo.lock"))));
  EXPECT_TRUE(QFileInfo(copia.Telematica()).isDir());
  for (EnPantalla& c : copias) {
    const QByteArray errores = c.proceso.readAllStandardError();
    EXPECT_FALSE(errores.contains(" - General.Main")) << errores.toStdString();
    c.proceso.kill();
    c.proceso.waitForFinished();
  }
}

}  // namespace
