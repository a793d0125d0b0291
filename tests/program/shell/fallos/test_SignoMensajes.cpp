// The sign each message of the shell's fault path bears: a fault or a
// refusal the warning sign, as a failed write does; the information sign is
// for what went well.

#include <QDir>
#include <QFileDevice>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/TablasUsuario.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/actualizacion/FicherosPresentacion.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/dialogos/DocumentoImpreso.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "program/shell/fallos/GestionarError.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/program/ExploradorPrueba.h"
#include "tests/support/program/Preguntas.h"
#include "tests/support/program/Signos.h"

namespace {

using Prueba::Signo;

// The fault log of the database faults goes to a temporary folder of the
// case's own.
class CarpetaTemporal {
 public:
  CarpetaTemporal() : anterior_(qgetenv("TMPDIR")) { qputenv("TMPDIR", dir_.path().toUtf8()); }
  ~CarpetaTemporal() { qputenv("TMPDIR", anterior_); }
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

 private:
  QTemporaryDir dir_;
  QByteArray anterior_;
};

// A window's event that meets `fallo`.
void Evento(const Kendrum::Fallo& fallo) {
  AtenderEvento(QStringLiteral("frmPrueba"), QStringLiteral("frmPrueba.cmdGuardar_Click"),
                [&] { throw fallo; });
}

struct Caso {
  const char* que;
  // Shows the message, on the fixture databases.
  std::function<void(const Prueba::BasesPrueba&)> mostrar;
  Signo signo;
};

Kendrum::Fallo DeBase(long numero, const QString& ruta, const QString& tabla = {}) {
  return Kendrum::Fallo(numero, Kendrum::kOrigenKendrum, QStringLiteral("x"))
      .ConBaseDatos(ruta, tabla);
}

const Caso kCasos[] = {
    {"a busy database",
     [](const Prueba::BasesPrueba& b) { Evento(DeBase(Kendrum::FalloBaseOcupada, b.mod())); },
     Signo::Advertencia},
    {"a read-only database",
     [](const Prueba::BasesPrueba& b) { Evento(DeBase(Kendrum::FalloBaseSoloLectura, b.mod())); },
     Signo::Advertencia},
    {"a full disk",
     [](const Prueba::BasesPrueba& b) { Evento(DeBase(Kendrum::FalloDiscoLleno, b.mod())); },
     Signo::Advertencia},
    {"a disk error",
     [](const Prueba::BasesPrueba& b) { Evento(DeBase(Kendrum::FalloDisco, b.mod())); },
     Signo::Advertencia},
    {"a damaged user database",
     [](const Prueba::BasesPrueba& b) { Evento(DeBase(Kendrum::FalloBaseDatos, b.mod())); },
     Signo::Advertencia},
    {"a damaged reference database",
     [](const Prueba::BasesPrueba& b) { Evento(DeBase(Kendrum::FalloBaseDatos, b.lec())); },
     Signo::Advertencia},
    {"a missing table",
     [](const Prueba::BasesPrueba& b) {
       Evento(DeBase(Kendrum::FalloTablaNoEncontrada, b.mod(), QStringLiteral("tdpfe")));
     },
     Signo::Advertencia},
    {"a return another copy deleted, at a save",
     [](const Prueba::BasesPrueba& b) {
       Evento(DeBase(Kendrum::FalloDeclaracionNoExiste, b.mod(), Kendrum::kTablaDeclaraciones));
     },
     Signo::Advertencia},
    {"a declarant another copy deleted, while shown",
     [](const Prueba::BasesPrueba& b) {
       InformarFilaEliminada(
           QStringLiteral("frmPrueba"), QStringLiteral("frmPrueba.Form_Activate"),
           DeBase(Kendrum::FalloDeclaracionNoExiste, b.mod(), Kendrum::kTablaDeclarante), false);
     },
     Signo::Advertencia},
    {"a record another copy deleted, at a save",
     [](const Prueba::BasesPrueba& b) {
       InformarFilaEliminada(
           QStringLiteral("frmPrueba"), QStringLiteral("frmPrueba.cmdGuardar_Click"),
           DeBase(Kendrum::FalloDeclaracionNoExiste, b.mod(), Kendrum::kTablaDeclarados), true);
     },
     Signo::Advertencia},
    {"a file not written",
     [](const Prueba::BasesPrueba& b) {
       Evento(
           FalloEscritura(b.Ruta(QStringLiteral("LR15.txt")), QFileDevice::ResourceError, ENOSPC));
     },
     Signo::Advertencia},
    {"a print that could not start",
     [](const Prueba::BasesPrueba&) {
       Evento(Kendrum::Fallo(kFalloImpresion, QStringLiteral("Vertalo"), Texto(800)));
     },
     Signo::Advertencia},
    {"the submission files written, their page not opened",
     [](const Prueba::BasesPrueba& b) {
       PresentarFicheros(nullptr, {b.Ruta(QStringLiteral("ENVIO_00.txt"))}, true);
     },
     Signo::Advertencia},
    {"the submission files written and their page opened",
     [](const Prueba::BasesPrueba& b) {
       const Prueba::ExploradorPrueba explorador;
       PresentarFicheros(nullptr, {b.Ruta(QStringLiteral("ENVIO_00.txt"))}, true);
     },
     Signo::Informacion},
};

TEST(SignoMensajes, AFaultOrARefusalBearsTheWarningSignAndWhatWentWellTheInformationSign) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.que);
    const Prueba::BasesPrueba bases;
    RutaMdbMod = bases.mod();
    RutaMdbLec = bases.lec();
    const CarpetaTemporal temporal;
    const Prueba::Preguntas mensajes(true);
    c.mostrar(bases);
    ASSERT_EQ(mensajes.Signos().size(), 1u) << "one message";
    EXPECT_EQ(mensajes.Signos()[0], c.signo) << mensajes.Textos()[0].toStdString();
  }
  RutaMdbMod.clear();
  RutaMdbLec.clear();
}

}  // namespace
