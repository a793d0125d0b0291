// Every file the program writes, written into a full, a read-only and a
// missing folder, in both languages: the write fails with the one message
// that names the file, says why and what to do; the earlier file of that
// name stays byte for byte and no temporary file is left.
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "bench/DeclaracionGrande.h"
#include "library/data/Fallo.h"
#include "program/output/ejecucion/ArchivoErrores.h"
#include "program/output/ejecucion/CopiasConSello.h"
#include "program/output/ejecucion/PrepararFicheroImportacion.h"
#include "program/output/ejecucion/TotalesCalculados.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/output/impresion/ImpresoModelo718.h"
#include "program/output/impresion/ListadoDetalles.h"
#include "program/output/soporte/EscritorSoporte.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/dialogos/DocumentoImpreso.h"
#include "program/shell/seleccion/NombresFichero.h"
#include "tests/program/output/impresion/ImpresoPrueba.h"
#include "tests/program/output/impresion/ListadoPrueba.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/LineasPrueba.h"
#include "tests/support/program/ArchivosPrueba.h"
#include "tests/support/program/CarpetaAveriada.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

using Prueba::Averia;
using Prueba::CarpetaAveriada;

// What a writer needs besides its folder: the databases and a sound folder
// for the files it reads.
struct Entorno {
  // Held by reference: the databases belong to the fixture and must outlive this object.
  Prueba::BasesPrueba& bases;
  QString fuentes;
};

using Escritura = std::function<void(const QString& carpeta)>;

// One row of the table of writers. The work is in two steps, so that whatever the writer reads is
// made while things are sound and only the returned function meets the damaged folder.
struct Escritor {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* nombre;
  // The file it writes in its folder.
  const char* archivo;
  // Prepares what it reads, before the folder fails, and answers the write.
  std::function<Escritura(Entorno&)> preparar;
};

// Returns the address of the printer it was given, so that it can be set up inside the call that
// prints. The caller keeps ownership.
QPrinter* PdfEn(QPrinter& impresora, const QString& ruta) {
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(ruta);
  return &impresora;
}

DatosEnvio Envio() {
  return {.Ejercicio = 2015,
          .Periodo = 1,
          .Periodicidad = 1,
          .NIF = QStringLiteral("12345678Z"),
          .nombre = QStringLiteral("DECLARANTE")};
}

// A validated file of a declarant record and 200 issued invoices.
QString FicheroValidado(const Entorno& e) {
  QStringList lineas{Prueba::Declarante()};
  // Together with the declarant this makes 201 lines.
  for (int i = 0; i < 200; ++i) lineas << Prueba::Emitida();
  return Prueba::EscribirArchivo(QDir(e.fuentes).filePath(QStringLiteral("LR14.txt")), lineas);
}

// The tests pick their writer by its index here, so a new row is covered without further changes.
// The file name in a row must agree with the one its function writes, since the expected message
// is built from it.
const Escritor kEscritores[] = {
    {"Telematico", "LR15_01.txt",
     [](Entorno& e) -> Escritura {
       const DeclaracionEnvio d{.CodDecla = Bench::DeclaracionGrande(e.bases.mod(), 1000),
                                .SECDECI = 1};
       // The return's data is captured by value because this function is called after preparar has
       // ended and its locals are gone.
       return [d](const QString& carpeta) {
         GrabarDeclaracionesParaEnvioFicheroTelematico(
             Envio(), d, QDir(carpeta).filePath(QStringLiteral("LR15_01.txt")),
             [](int32_t) { return true; });
       };
     }},
    {"SoporteCdDvd", "LR15.txt",
     [](Entorno& e) -> Escritura {
       const DeclaracionEnvio d{.CodDecla = Bench::DeclaracionGrande(e.bases.mod(), 1000),
                                .SECDECI = 1};
       return [d](const QString& carpeta) {
         GrabarDeclaracionesParaEnvioFicheroUnico(
             Envio(), d, QDir(carpeta).filePath(QStringLiteral("LR15.txt")));
       };
     }},
    {"CopiaConSelloDvd", "dvd.txt",
     [](Entorno& e) -> Escritura {
       // The source lies in the sound folder, which also serves as the program folder, so only the
       // destination can cause the failure.
       const QString fuente = FicheroValidado(e);
       const QString programa = e.fuentes;
       return [fuente, programa](const QString& carpeta) {
         CopiarFicheroConSelloParaDVD(fuente, false,
                                      QDir(carpeta).filePath(QStringLiteral("dvd.txt")), programa);
       };
     }},
    {"CopiaConSelloTelematica", "envio_00.txt",
     [](Entorno& e) -> Escritura {
       const QString fuente = FicheroValidado(e);
       const QString programa = e.fuentes;
       return [fuente, programa](const QString& carpeta) {
         TotalesCalculados totales;
         CopiarFicheroConSelloParaTEL(
             fuente, false,
             [carpeta](int16_t parte) {
               // The copy asks for the path of each part by number. The first one turns envio.txt
               // into envio_00.txt, the name given in this row.
               return NombreFicheroNumerado(QDir(carpeta).filePath(QStringLiteral("envio.txt")),
                                            parte);
             },
             totales, programa);
       };
     }},
    {"Detalles", "Detalles.txt",
     [](Entorno&) -> Escritura {
       return [](const QString& carpeta) {
         GrabarDetalles(QDir(carpeta).filePath(QStringLiteral("Detalles.txt")),
                        Prueba::CabeceraDePrueba(),
                        Prueba::Peticion({{QStringLiteral("exp"), 0, 499, QStringLiteral("500")}}),
                        Prueba::Lineas(Prueba::LineasDeSeccion(QStringLiteral("exp"), 500)));
       };
     }},
    {"ArchivoErrores", "ErrImp718.txt",
     [](Entorno&) -> Escritura {
       return [](const QString& carpeta) {
         // The table has rows 0 and 1 and the single column 0: the error number goes in the first
         // row and its text in the second.
         Kendrum::Matriz errores = Kendrum::Matriz::Tabla(0, 1, 0, 0);
         errores(0, 0) = int16_t{14};
         errores(1, 0) = QStringLiteral("2");
         ArchivoErrores archivo(carpeta, false, BaseIdioma, QStringLiteral("12345678Z"));
         // The same error is written for 1000 lines. The failure may come up when opening, writing
         // or closing, and all three lie inside this function, so the test catches it wherever it
         // arises.
         for (int linea = 1; linea <= 1000; ++linea) archivo.EscribirErrores(errores, linea);
         archivo.Cerrar();
       };
     }},
    {"ConvertidoEstatal", "tmp.txt",
     [](Entorno& e) -> Escritura {
       // Builds 100 records of 500 characters, a 2 and 499 letters A, as one line of 50000
       // characters with no break between records.
       const QString elegido =
           Prueba::EscribirArchivo(QDir(e.fuentes).filePath(QStringLiteral("estatal.txt")),
                                   {(u'2' + QString(499, u'A')).repeated(100)});
       return [elegido](const QString& carpeta) {
         cImportacion estado;
         PrepararFicheroImportacion(elegido, estado, carpeta);
       };
     }},
    {"PdfImpreso", "Modelo718.pdf",
     [](Entorno&) -> Escritura {
       return [](const QString& carpeta) {
         QPrinter impresora(QPrinter::HighResolution);
         ImprimirDeclaracion(
             *PdfEn(impresora, QDir(carpeta).filePath(QStringLiteral("Modelo718.pdf"))),
             Prueba::DatosDePrueba(), QStringLiteral("BORRADOR"), QStringLiteral("ZIRRIBORRO"));
       };
     }},
    {"PdfListado", "Detalles.pdf",
     [](Entorno&) -> Escritura {
       return [](const QString& carpeta) {
         QPrinter impresora(QPrinter::HighResolution);
         ImprimirListadoDetalles(
             *PdfEn(impresora, QDir(carpeta).filePath(QStringLiteral("Detalles.pdf"))),
             Prueba::CabeceraDePrueba(),
             Prueba::Peticion({{QStringLiteral("exp"), 0, 499, QStringLiteral("500")}}),
             Prueba::Lineas(Prueba::LineasDeSeccion(QStringLiteral("exp"), 500)));
       };
     }},
};

using Caso = std::tuple<int, Averia, int32_t>;

class EscriturasAveriadas : public ::testing::TestWithParam<Caso> {
 protected:
  void SetUp() override {
    // The writers find the databases through these global paths, so they must be set before
    // preparar is called.
    RutaMdbMod = bases_.mod();
    RutaMdbLec = bases_.lec();
  }
  void TearDown() override {
    // The databases go away with the fixture, so the paths are emptied to keep a later test from
    // using them.
    RutaMdbMod.clear();
    RutaMdbLec.clear();
  }

  Prueba::BasesPrueba bases_;
  QTemporaryDir fuentes_;
};

TEST_P(EscriturasAveriadas, TheWriteFailsWithItsMessageAndLeavesTheFolderAsItWas) {
  const auto [indice, averia, idioma] = GetParam();
  const Escritor& escritor = kEscritores[indice];
  IdiomaPrueba enIdioma(idioma);
  Entorno entorno{bases_, fuentes_.path()};
  // Preparation comes before the damaged folder is made, so an error in the source data cannot
  // pass for a failed write.
  const Escritura escribir = escritor.preparar(entorno);
  const QString archivo = QString::fromLatin1(escritor.archivo);
  // A missing folder has no earlier file, and the expected message is told so through this same
  // flag.
  const bool anterior = averia != Averia::Inexistente;
  std::map<QString, QByteArray> anteriores;
  if (anterior) anteriores[archivo] = "el fichero de la semana pasada\r\n";
  CarpetaAveriada carpeta(bases_.Ruta(QStringLiteral("destino")), averia, anteriores);
  // GTEST_SKIP returns from the function it stands in, so it must be here in the test body to end
  // the test.
  if (!carpeta.Disponible()) GTEST_SKIP() << "this system cannot make such a folder";
  const QStringList antes = carpeta.Estado();

  // If nothing is thrown, the message stays empty and the comparison below fails.
  long numero = 0;
  QString mensaje;
  carpeta.Con([&] {
    try {
      // Only Kendrum::Fallo is caught; another kind of exception leaves the test body and is
      // reported as a failure by itself.
      escribir(carpeta.Carpeta());
    } catch (const Kendrum::Fallo& f) {
      numero = f.Numero();
      mensaje = f.Descripcion();
    }
  });

  EXPECT_EQ(numero, kFalloGrabarFichero);
  EXPECT_EQ(mensaje.toStdString(), Prueba::MensajeEscrituraEsperado(
                                       carpeta.Ruta(archivo), carpeta.Motivo(), idioma, anterior)
                                       .toStdString());
  // Comparing the whole state covers both promises at once: the earlier file is unchanged and no
  // temporary file has been added.
  EXPECT_EQ(carpeta.Estado(), antes);
}

// The nine writers, three kinds of damage and two languages give 54 tests, each named after its
// three values so that a failure can be placed from its name.
INSTANTIATE_TEST_SUITE_P(
    CadaEscritor, EscriturasAveriadas,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kEscritores))),
                       ::testing::Values(Averia::Llena, Averia::SoloLectura, Averia::Inexistente),
                       ::testing::Values(kCastellano, kEuskera)),
    [](const ::testing::TestParamInfo<Caso>& prueba) {
      return std::string(kEscritores[std::get<0>(prueba.param)].nombre) + "_" +
             Prueba::NombreAveria(std::get<1>(prueba.param)) +
             (std::get<2>(prueba.param) == kCastellano ? "_Castellano" : "_Euskera");
    });

// A PDF over an earlier one of its name: replaced whole once it is complete,
// with no temporary file left beside it.
TEST(DocumentoPdf, ReplacesAnEarlierPdfOnlyWhenCompleteAndLeavesNoTemporary) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("Resultados.pdf"));
  // The earlier file is plain text despite its name, so the PDF header checked below can come only
  // from the new document.
  Prueba::EscribirArchivo(ruta, {QStringLiteral("el anterior")});
  QPrinter impresora(QPrinter::HighResolution);
  PdfEn(impresora, ruta);
  ImprimirDocumento(impresora, [](QPainter& pintor, QPagedPaintDevice&) {
    pintor.drawText(QPointF(100, 100), QStringLiteral("RESULTADOS 12.345,67"));
  });
  // Hidden files are listed too, since a temporary file may have a name that a plain listing
  // leaves out.
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("Resultados.pdf")});
  const QByteArray pdf = Prueba::LeerBytes(ruta);
  // The header at the start and the end mark at the end show that the document was written through
  // to its close; trimmed drops a final line break.
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));

  // A document that fails while it is drawn leaves the one before.
  EXPECT_THROW(ImprimirDocumento(impresora,
                                 [](QPainter&, QPagedPaintDevice&) {
                                   // The fault is thrown while the page is being drawn, on the
                                   // same printer and path as before. It must reach the caller,
                                   // and the finished PDF must stay byte for byte.
                                   throw Kendrum::Fallo(13, QStringLiteral("Prueba"),
                                                        QStringLiteral("no es un importe"));
                                 }),
               Kendrum::Fallo);
  EXPECT_EQ(Prueba::LeerBytes(ruta), pdf);
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("Resultados.pdf")});
}

}  // namespace
