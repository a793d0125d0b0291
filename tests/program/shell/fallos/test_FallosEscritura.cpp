// A file that cannot be written is told with one message in the interface
// language, mapped from the system's error, and is the user's to mend: the
// event handlers show it in the program's message box, never in the error
// window, and it never reaches the fault log.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cerrno>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/dialogos/DocumentoImpreso.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/fallos/TextoFalloBase.h"
#include "tests/support/program/CarpetaAveriada.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"

namespace {

using Prueba::MensajeEscrituraEsperado;

struct CasoMotivo {
  int numero;
  QFileDevice::FileError error;
  MotivoEscritura motivo;
};

TEST(FallosEscritura, TheSystemsErrorGivesTheReason) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("LR15_01.txt"));
  const CasoMotivo casos[] = {
      {ENOSPC, QFileDevice::ResourceError, MotivoEscritura::SinEspacio},
      {EDQUOT, QFileDevice::WriteError, MotivoEscritura::SinEspacio},
      {EROFS, QFileDevice::OpenError, MotivoEscritura::SoloLectura},
      {EACCES, QFileDevice::OpenError, MotivoEscritura::SinPermiso},
      {EPERM, QFileDevice::RenameError, MotivoEscritura::SinPermiso},
      {EFBIG, QFileDevice::WriteError, MotivoEscritura::DemasiadoGrande},
      // Qt's word for a full disk when the error number was lost.
      {0, QFileDevice::ResourceError, MotivoEscritura::SinEspacio},
      // Nothing the folder shows either: the disk refused, no more is known.
      {EIO, QFileDevice::WriteError, MotivoEscritura::Desconocido},
  };
  for (const CasoMotivo& c : casos)
    EXPECT_EQ(MotivoFalloEscritura(ruta, c.error, c.numero), c.motivo) << c.numero;
}

TEST(FallosEscritura, AMissingFolderIsThatWhateverTheError) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("no/existe/Detalles.txt"));
  for (const int numero : {ENOENT, EACCES, 0})
    EXPECT_EQ(MotivoFalloEscritura(ruta, QFileDevice::OpenError, numero),
              MotivoEscritura::CarpetaInexistente);
}

TEST(FallosEscritura, TheFolderTellsTheReasonTheErrorLost) {
  QTemporaryDir temporal;
  Prueba::CarpetaAveriada carpeta(temporal.filePath(QStringLiteral("destino")),
                                  Prueba::Averia::SoloLectura);
  if (!carpeta.Disponible()) GTEST_SKIP() << "this system cannot make such a folder";
  EXPECT_EQ(MotivoFalloEscritura(carpeta.Ruta(QStringLiteral("a.pdf")), QFileDevice::WriteError, 0),
            carpeta.Motivo());
}

TEST(FallosEscritura, TheMessageNamesTheFileTheReasonWhatToDoAndTheEarlierFile) {
  QTemporaryDir carpeta;
  const QString nueva = carpeta.filePath(QStringLiteral("Detalles.txt"));
  const QString anterior = carpeta.filePath(QStringLiteral("LR15.txt"));
  QFile(anterior).open(QIODevice::WriteOnly);
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    EXPECT_EQ(MensajeFalloEscritura(nueva, QFileDevice::ResourceError, ENOSPC),
              MensajeEscrituraEsperado(nueva, MotivoEscritura::SinEspacio, base, false));
    EXPECT_EQ(MensajeFalloEscritura(anterior, QFileDevice::OpenError, EROFS),
              MensajeEscrituraEsperado(anterior, MotivoEscritura::SoloLectura, base, true));
    const Kendrum::Fallo fallo = FalloEscritura(nueva, QFileDevice::OpenError, EACCES);
    EXPECT_EQ(fallo.Numero(), kFalloGrabarFichero);
    EXPECT_TRUE(EsFalloEscritura(fallo));
    EXPECT_EQ(fallo.Descripcion(),
              MensajeEscrituraEsperado(nueva, MotivoEscritura::SinPermiso, base, false));
  }
  // Spanish and Basque as written, not the system's English.
  IdiomaPrueba castellano(kCastellano);
  EXPECT_EQ(MensajeFalloEscritura(nueva, QFileDevice::ResourceError, ENOSPC),
            QStringLiteral("No se ha podido grabar el fichero %1.\nNo queda espacio en el disco: "
                           "libere espacio, o elija una carpeta de otro disco, y vuelva a "
                           "intentarlo.")
                .arg(nueva));
  EXPECT_EQ(MensajeFalloEscritura(nueva, QFileDevice::ResourceError, ENOSPC, kEuskera),
            QStringLiteral("Ezin izan da %1 fitxategia grabatu.\nEz dago lekurik diskoan: askatu "
                           "lekua, edo aukeratu beste disko bateko karpeta bat, eta saiatu "
                           "berriro.")
                .arg(nueva));
}

// Every Basque text of a full disk says to free space as the glossary has it
// ("lekua askatu"), never the colloquial "egin lekua": a file's, the
// database's, and any text of the string table.
TEST(FallosEscritura, BasqueFullDiskTextsSayToFreeSpace) {
  const QString archivo = MensajeFalloEscritura(QStringLiteral("/tmp/LR15.txt"),
                                                QFileDevice::ResourceError, ENOSPC, kEuskera);
  const QString base = TextoFalloBase(
      Kendrum::Fallo(Kendrum::FalloDiscoLleno, QStringLiteral("Kendrum"), {}), kEuskera);
  for (const QString& texto : {archivo, base})
    EXPECT_TRUE(texto.contains(QStringLiteral("askatu lekua"))) << texto.toStdString();
  QStringList textos{archivo, base};
  for (int id = kEuskera; id < 2 * kEuskera; ++id) textos << TablaCadenas::Texto(id);
  for (const QString& texto : textos)
    EXPECT_FALSE(texto.contains(QStringLiteral("egin lekua"))) << texto.toStdString();
}

// The temporary folder of the program, where the fault log goes, for the
// length of one case.
class CarpetaTemporal {
 public:
  CarpetaTemporal() : anterior_(qgetenv("TMPDIR")) { qputenv("TMPDIR", dir_.path().toUtf8()); }
  ~CarpetaTemporal() { qputenv("TMPDIR", anterior_); }
  QStringList Registros() const {
    return QDir(dir_.path()).entryList({QStringLiteral("Error*.log")});
  }

 private:
  QTemporaryDir dir_;
  QByteArray anterior_;
};

struct Mostrado {
  QString texto;
  QString titulo;
};

// A window's event meets `fallo`: what the user is shown. Had the error
// window opened instead, it would stand unanswered and fail the test.
Mostrado AlAtenderEvento(const Kendrum::Fallo& fallo) {
  Mostrado mostrado;
  Prueba::CuandoAparezca(QStringLiteral("frmMsgBox_718"), [&](QWidget* v) {
    mostrado.texto = Prueba::Hijo<QPlainTextEdit>(v, QStringLiteral("txtMensaje"))->toPlainText();
    mostrado.titulo = Prueba::Hijo<QLabel>(v, QStringLiteral("lblTitulo"))->text();
    Prueba::Hijo<QPushButton>(v, QStringLiteral("cmdAceptar"))->click();
  });
  AtenderEvento(QStringLiteral("frmDeclaraciones_718"),
                QStringLiteral("frmDeclaraciones_718.cmdEnvTel_Click"), [&] { throw fallo; });
  return mostrado;
}

TEST(FallosEscritura, AnEventShowsTheMessageAndNeitherTheErrorWindowNorTheLog) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("LR15_01.txt"));
  CarpetaTemporal temporal;
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    const Mostrado mostrado =
        AlAtenderEvento(FalloEscritura(ruta, QFileDevice::ResourceError, ENOSPC));
    EXPECT_EQ(mostrado.texto,
              MensajeEscrituraEsperado(ruta, MotivoEscritura::SinEspacio, base, false));
    EXPECT_EQ(mostrado.titulo, TablaCadenas::Texto(base + 798));
  }
  EXPECT_TRUE(temporal.Registros().isEmpty()) << temporal.Registros().join(u' ').toStdString();
}

TEST(FallosEscritura, APrintThatCannotStartIsToldWithThePdfRouteAndNotLogged) {
  CarpetaTemporal temporal;
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    const Kendrum::Fallo fallo(kFalloImpresion, QStringLiteral("Vertalo"),
                               TablaCadenas::Texto(base + 800));
    const Mostrado mostrado = AlAtenderEvento(fallo);
    EXPECT_EQ(mostrado.texto, TablaCadenas::Texto(base + 800));
    EXPECT_EQ(mostrado.titulo, TablaCadenas::Texto(base + 803));
  }
  EXPECT_TRUE(temporal.Registros().isEmpty());
}

}  // namespace
