// The sign each message of the shell's fault path bears: a fault or a
// refusal the warning sign, as a failed write does; the information sign is
// for what went well.

#include <QFileDevice>

#include <cerrno>
#include <functional>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/TablasUsuario.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/actualizacion/FicherosPresentacion.h"
#include "program/shell/dialogos/DocumentoImpreso.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "program/shell/fallos/GestionarError.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/program/ExploradorPrueba.h"
#include "tests/support/program/Preguntas.h"
#include "tests/support/program/RutasPrueba.h"
#include "tests/support/program/Signos.h"

namespace {

using Prueba::Signo;

// A window's event that meets `fallo`.
void Evento(const Kendrum::Fallo& fallo) {
  // Thrown inside the event's body, so that the fault reaches the user by the same way as in a
  // real window. AtenderEvento has to stop it there, as nothing in this test catches it.
  AtenderEvento(QStringLiteral("frmPrueba"), QStringLiteral("frmPrueba.cmdGuardar_Click"),
                [&] { throw fallo; });
}

// A case holds a function and not a finished message, because the databases its paths come from
// are made anew for each case, long after the table is built.
struct Caso {
  const char* que;
  // Shows the message, on the fixture databases.
  std::function<void(const Prueba::BasesPrueba&)> mostrar;
  Signo signo;
};

// The text "x" is a filler; what varies between cases is the number, the database path and the
// table. The table stays empty for faults that concern the database as a whole.
Kendrum::Fallo DeBase(long numero, const QString& ruta, const QString& tabla = {}) {
  return Kendrum::Fallo(numero, Kendrum::kOrigenKendrum, QStringLiteral("x"))
      .ConBaseDatos(ruta, tabla);
}

// A window's event meets a fault of the user database (or of the reference
// database, `lectura`).
Caso EnBase(const char* que, long numero, const QString& tabla = {}, bool lectura = false) {
  // The lambda copies its captures because it runs after this function has returned; references to
  // the parameters would dangle by then. The path is also chosen only then, from the databases of
  // the running case.
  return {que,
          [=](const Prueba::BasesPrueba& b) {
            Evento(DeBase(numero, lectura ? b.lec() : b.mod(), tabla));
          },
          Signo::Advertencia};
}

// A window that showed a row of `tabla` learns that another copy deleted it
// (`guardaba`: at a save).
Caso Eliminada(const char* que, const QString& tabla, bool guardaba) {
  // The fault is passed as an argument and not thrown, so this message does not go through
  // AtenderEvento.
  return {que,
          [=](const Prueba::BasesPrueba& b) {
            InformarFilaEliminada(QStringLiteral("frmPrueba"), QStringLiteral("frmPrueba.Evento"),
                                  DeBase(Kendrum::FalloDeclaracionNoExiste, b.mod(), tabla),
                                  guardaba);
          },
          Signo::Advertencia};
}

// Only the last case expects the information sign. It differs from the one before it just by the
// ExploradorPrueba it holds.
const Caso kCasos[] = {
    EnBase("a busy database", Kendrum::FalloBaseOcupada),
    EnBase("a read-only database", Kendrum::FalloBaseSoloLectura),
    EnBase("a full disk", Kendrum::FalloDiscoLleno),
    EnBase("a disk error", Kendrum::FalloDisco),
    EnBase("a damaged user database", Kendrum::FalloBaseDatos),
    EnBase("a damaged reference database", Kendrum::FalloBaseDatos, {}, true),
    EnBase("a missing table", Kendrum::FalloTablaNoEncontrada, QStringLiteral("tdpfe")),
    EnBase("a return another copy deleted, met at a save", Kendrum::FalloDeclaracionNoExiste,
           Kendrum::kTablaDeclaraciones),
    Eliminada("a declarant another copy deleted, while shown", Kendrum::kTablaDeclarante, false),
    Eliminada("a record another copy deleted, at a save", Kendrum::kTablaDeclarados, true),
    {"a file not written",
     [](const Prueba::BasesPrueba& b) {
       Evento(
           FalloEscritura(b.Ruta(QStringLiteral("LR15.txt")), QFileDevice::ResourceError, ENOSPC));
     },
     Signo::Advertencia},
    {"a print that could not start",
     [](const Prueba::BasesPrueba&) {
       // The string is fetched when the case runs, not while this table is being built.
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
       // Must live through the call below. It ends with the lambda, so it cannot change the
       // outcome of another case.
       const Prueba::ExploradorPrueba explorador;
       PresentarFicheros(nullptr, {b.Ruta(QStringLiteral("ENVIO_00.txt"))}, true);
     },
     Signo::Informacion},
};

TEST(SignoMensajes, AFaultOrARefusalBearsTheWarningSignAndWhatWentWellTheInformationSign) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.que);
    // The order matters: the paths come from the databases, and the recorder of messages must be
    // in place before the case shows its own. Being built inside the loop, they carry nothing from
    // one case to the next.
    const Prueba::BasesPrueba bases;
    const Prueba::RutasPrueba rutas(bases.mod(), bases.lec());
    const Prueba::Preguntas mensajes(true);
    c.mostrar(bases);
    // Stops the test before element 0 is read from an empty list, and also catches a case that
    // tells the same fault twice.
    ASSERT_EQ(mensajes.Signos().size(), 1u) << "one message";
    EXPECT_EQ(mensajes.Signos()[0], c.signo) << mensajes.Textos()[0].toStdString();
  }
}

}  // namespace
